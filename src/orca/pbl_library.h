#pragma once
// A PBL or PBD file as a library: the objects whose source entries it holds.

#include <string>

#include "orca/library.h"

namespace tavimor::orca {

class PblLibrary : public Library {
 public:
  // Reads the directory (the node tree and each source entry's comment). Throws LibraryError.
  PblLibrary(const std::string& path, int codePage);

  std::string sourceText(const LibraryEntry& entry) const override;

 private:
  std::string decode(const std::string& bytes) const;

  std::string path_;
  int codePage_;
  bool unicode_ = false;
};

}  // namespace tavimor::orca
