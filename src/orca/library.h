#pragma once
// One library as the ORCA calls see it: its comment and the objects whose source it holds.
// A PBL/PBD file and a folder of exported source files are the two kinds.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/names.h"

namespace tavimor::orca {

struct LibraryEntry {
  std::string name;        // without extension, UTF-8
  int32_t type = 0;        // PbOrcaEntryType, from the source extension
  int32_t modified = 0;    // seconds since 1970 UTC
  int32_t storedSize = 0;  // bytes the library keeps for the source (comment included)
  int32_t objectSize = 0;  // bytes of the compiled entry, 0 when there is none
  std::string comment;     // UTF-8; a folder's entries leave it to entryComment

  // Where the reader finds the source: a PBL's first data block and the size of the
  // comment in front of the text, or a folder's file name.
  uint32_t dataOffset = 0;
  uint32_t commentBytes = 0;
  std::string fileName;

  // The size of the source as the library records it: the stored bytes less the comment
  // (in the library's own encoding), or a source file's size.
  int32_t sourceSize() const { return storedSize - static_cast<int32_t>(commentBytes); }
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

  // The entry's comment, UTF-8. Throws LibraryError where it has to be read first.
  virtual std::string entryComment(const LibraryEntry& entry) const { return entry.comment; }

  // Closes the file the library keeps open between reads, if any; the next read opens it
  // again.
  virtual void closeFile() const {}

 protected:
  // Sorts the entries and drops later ones of a name and type already seen.
  void setEntries(std::vector<LibraryEntry> entries);
  std::string comment_;

 private:
  std::vector<LibraryEntry> entries_;
};

// Opens the library at `path`: a PBL or PBD file, a folder of exported source files, or a
// path "name.pbl" whose folder "name.pbl.src" exists. ANSI text is decoded with
// `codePage`. Throws LibraryError.
std::unique_ptr<Library> openLibrary(const std::string& path, int codePage);

}  // namespace tavimor::orca
