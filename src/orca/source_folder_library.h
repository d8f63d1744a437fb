#pragma once
// A folder of exported source files (w_main.srw, ...) taken as a library: each file with a
// source extension is one entry, named after the file without its extension. The $$HEX runs
// of ANSI exports are decoded into the text and the comment.

#include <string>
#include <unordered_map>

#include "orca/library.h"

namespace tavimor::orca {

class SourceFolderLibrary : public Library {
 public:
  // Lists the folder; no file is opened until its text or its comment is asked for. Throws
  // LibraryError.
  SourceFolderLibrary(const std::string& folder, int codePage);

  std::string sourceText(const LibraryEntry& entry) const override;
  // From the file's header, read for it unless the file's text has been read already.
  std::string entryComment(const LibraryEntry& entry) const override;

 private:
  std::string folder_;
  int codePage_;
  // The comment of each entry whose file has been read, as its first read found it.
  mutable std::unordered_map<const LibraryEntry*, std::string> comments_;
};

}  // namespace tavimor::orca
