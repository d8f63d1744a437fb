#pragma once
// Reads the source of every entry of the real application in the shared corpus through our
// ORCA library, the way the browser loads it (by file name, code page set once).

#include <string>
#include <vector>

namespace tavimor::testing {

struct CorpusEntry {
  std::string library;  // file name, e.g. "openpay.pbl"
  std::string name;
  int entryType = 0;
  std::string source;
};

// The libraries of the "openpay" application, the application library first.
const std::vector<std::string>& openpayLibraries();

// Every entry of the given types in the libraries of `directory`, in library order, as
// UTF-8 decoded with `codePage`. Returns false and sets *error when the ORCA library or a
// library cannot be read.
bool readCorpusEntries(const std::string& directory, const std::vector<std::string>& libraries,
                       const std::vector<int>& entryTypes, int codePage, std::vector<CorpusEntry>& entries,
                       std::string* error);

}  // namespace tavimor::testing
