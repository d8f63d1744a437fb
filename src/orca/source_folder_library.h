#pragma once
// A folder of exported source files (w_main.srw, ...) taken as a library: each file with a
// source extension is one entry, named after the file without its extension. The $$HEX runs
// of ANSI exports are decoded into the text and the comment.

#include <string>

#include "orca/library.h"

namespace tavimor::orca {

class SourceFolderLibrary : public Library {
 public:
  // Lists the folder and reads each file's header for its comment. Throws LibraryError.
  SourceFolderLibrary(const std::string& folder, int codePage);

  std::string sourceText(const LibraryEntry& entry) const override;

 private:
  std::string folder_;
  int codePage_;
};

}  // namespace tavimor::orca
