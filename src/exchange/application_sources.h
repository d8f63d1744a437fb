#pragma once
// The exported source of every entry of a library list, read once: what the inventories and
// the comparison of two applications work on. A name held by two libraries is taken from the
// first, as a load takes it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exchange/library_source.h"

namespace tavimor {

struct ObjectSource {
  SourceEntry Entry;
  std::string Text;  // UTF-8 as the library stores it
};

struct ApplicationSources {
  std::vector<ObjectSource> Objects;  // in the libraries' order, each name once
  std::vector<std::string> Failed;    // a text per library or entry that could not be read
  bool Cancelled = false;
};

// `wanted` chooses the entries read (all with a source file when empty); `progress` as for
// the export, false cancels.
ApplicationSources readApplicationSources(LibrarySource& source, const std::vector<std::string>& libraries,
                                          const std::function<bool(const SourceEntry&)>& wanted = {},
                                          const std::function<bool(std::size_t, std::size_t)>& progress = {});

// Names each object's library as the application configures it (a path of PB.INI or the
// target, "C:\\APP\\MAIN.PBL"), where the sources were read from its local path.
void showLibrariesAs(ApplicationSources& sources, const std::vector<std::string>& localPaths,
                     const std::vector<std::string>& shownNames);

}  // namespace tavimor
