#pragma once
// A PBL or PBD file as a library: the objects whose source entries it holds.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "orca/file_reader.h"
#include "orca/library.h"

namespace tavimor::orca {

class PblLibrary : public Library {
 public:
  // Reads the directory (the node tree and the start of each source entry's comment, as
  // much as the directory hands out). Throws LibraryError.
  PblLibrary(const std::string& path, int codePage);

  // Throws LibraryError(-4) as well when the entries have taken more data than the file holds.
  std::string sourceText(const LibraryEntry& entry) const override;
  void closeFile() const override { file_.reset(); }

 private:
  // The bytes of the entry's comment that the directory reads.
  uint32_t commentBytesRead(const LibraryEntry& entry) const;
  // Takes bytes of entry data from what the file can hold. An honest library keeps each
  // entry's data in blocks of its own, so all its entries together hold no more than the
  // file; entries that share their blocks run out of it, and the library is damaged.
  void takeData(uint64_t bytes) const;
  std::string decode(std::string_view bytes) const;

  std::string path_;
  // Open from the reading of the directory on, so that the exports of a whole load read
  // through one descriptor.
  mutable std::unique_ptr<FileReader> file_;
  int codePage_;
  bool unicode_ = false;
  mutable uint64_t dataBudget_ = 0;
  mutable std::unordered_set<const LibraryEntry*> exported_;
};

}  // namespace tavimor::orca
