#pragma once
// One ORCA session: the code page for ANSI text, the libraries read so far and the
// operations behind the C interface. Each operation returns an ORCA result code.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "orca/library.h"
#include "orca/orca_api.h"

namespace tavimor::orca {

class Session {
 public:
  void setCodePage(int codePage);
  // Closes the files of the libraries read so far; they stay known, and the next read of
  // one opens its file again (after the check that it has not changed).
  void closeLibraryFiles();
  // The entry types (a bit 1 << type each) whose directory records carry their comments;
  // all by default. A caller that takes comments from the entry information leaves types
  // out, and a folder's files of those types are then not opened to list them.
  void setDirectoryComments(uint32_t typeMask);

  int32_t directory(const char* path, char* commentBuffer, int32_t commentBufferSize, PBORCA_LISTPROC callback,
                    void* userData);
  int32_t entryInformation(const char* path, const char* name, int32_t type, PBORCA_ENTRYINFO* info);
  int32_t exportEntry(const char* path, const char* name, int32_t type, char* buffer, int32_t bufferSize);

 private:
  struct CachedLibrary {
    std::string signature;  // file identity and modification time when read
    std::shared_ptr<const Library> library;
  };
  struct LastExport {
    std::string path, name;
    int32_t type = -1;
    std::string signature;
    std::string text;
  };

  // The library at `path`, read again when `fresh` or when the file has changed since;
  // `signature` receives the file's signature as it is now.
  // Shared, so that a directory callback calling back into the session cannot pull the
  // library from under the loop that calls it.
  std::shared_ptr<const Library> library(const std::string& path, bool fresh, std::string& signature);
  // The exported text (line ends mended) of an entry of the library whose file has
  // `signature`; the last one is kept, since the browser asks for an entry's information
  // right before exporting it.
  const std::string& exportedText(const std::string& path, const std::string& signature, const Library& library,
                                  const LibraryEntry& entry);

  int codePage_ = 1252;
  uint32_t directoryComments_ = ~0u;
  std::map<std::string, CachedLibrary> libraries_;
  LastExport last_;
};

}  // namespace tavimor::orca
