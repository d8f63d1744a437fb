#pragma once
// One library as the ORCA calls see it: its comment and the objects whose source it holds.
// A PBL/PBD file and a folder of exported source files are the two kinds.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/names.h"

namespace tavimor::orca {

struct LibraryEntry {
  std::string name;        // without extension, UTF-8
  int32_t type = 0;        // PbOrcaEntryType, from the source extension
  int32_t modified = 0;    // seconds since 1970 UTC
  int32_t storedSize = 0;  // bytes the library keeps for the source (comment included)
  int32_t objectSize = 0;  // bytes of the compiled entry, 0 when there is none
  std::string comment;     // UTF-8

  // Where the reader finds the source: a PBL's first data block and the size of the
  // comment in front of the text, or a folder's file name.
  uint32_t dataOffset = 0;
  uint32_t commentBytes = 0;
  std::string fileName;
};

class Library {
 public:
  virtual ~Library() = default;

  const std::string& comment() const { return comment_; }
  // Sorted by name, then type.
  const std::vector<LibraryEntry>& entries() const { return entries_; }
  // The entry of that name (letter case ignored) and type, or null.
  const LibraryEntry* find(const std::string& name, int32_t type) const;

  // The entry's source text as the library stores it, UTF-8, line ends not yet mended.
  // Throws LibraryError.
  virtual std::string sourceText(const LibraryEntry& entry) const = 0;

 protected:
  // Sorts the entries, drops later ones of a name and type already seen, builds the index.
  void setEntries(std::vector<LibraryEntry> entries);
  std::string comment_;

 private:
  struct KeyLess {
    bool operator()(const std::pair<int32_t, std::string>& a, const std::pair<int32_t, std::string>& b) const {
      if (a.first != b.first) return a.first < b.first;
      return compareNames(a.second, b.second) < 0;
    }
  };
  std::vector<LibraryEntry> entries_;
  std::map<std::pair<int32_t, std::string>, size_t, KeyLess> index_;
};

// Opens the library at `path`: a PBL or PBD file, a folder of exported source files, or a
// path "name.pbl" whose folder "name.pbl.src" exists. ANSI text is decoded with
// `codePage`. Throws LibraryError.
std::unique_ptr<Library> openLibrary(const std::string& path, int codePage);

}  // namespace tavimor::orca
