#include "orca/source_folder_library.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "orca/entry_types.h"
#include "orca/exported_source.h"
#include "orca/file_reader.h"
#include "orca/hex_runs.h"
#include "orca/library_error.h"
#include "orca/orca_api.h"

namespace tavimor::orca {
namespace {

// The header lines sit at the start; this much of a file is read to find the comment.
constexpr size_t kHeaderBytes = 4096;
// A source file larger than this is not an exported entry (a library keeps sizes in 32 bits).
constexpr uint64_t kMaxSourceFileBytes = std::numeric_limits<int32_t>::max() / 4;

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

// The comment in the header of a file of `fileSize` bytes, from its first bytes (`head`, at
// most kHeaderBytes of them).
std::string commentOf(std::string head, uint64_t fileSize, int codePage) {
  // A head cut inside a UTF-8 sequence would no longer read as UTF-8 and the comment would
  // be decoded with the code page; cut it at its last line end instead (UTF-16 is read in
  // whole units anyway).
  if (head.size() < fileSize && head.rfind("\xFF\xFE", 0) != 0) {
    size_t lineEnd = head.find_last_of("\r\n");
    if (lineEnd != std::string::npos) head.resize(lineEnd + 1);
  }
  return decodeHexRuns(splitExportedSource(decodeExportedFile(head, codePage)).comment);
}

}  // namespace

SourceFolderLibrary::SourceFolderLibrary(const std::string& folder, int codePage)
    : folder_(folder.back() == '/' ? folder : folder + "/"), codePage_(codePage) {
  std::unique_ptr<DIR, DirCloser> dir(::opendir(folder_.c_str()));
  if (!dir) throw LibraryError(PBORCA_LIBIOERROR);
  std::vector<LibraryEntry> entries;
  while (const dirent* item = ::readdir(dir.get())) {
    std::string fileName = item->d_name;
    std::string_view base, extension;
    splitEntryName(fileName, base, extension);
    auto type = sourceEntryType(extension);
    if (!type || base.empty()) continue;
    std::string path = folder_ + fileName;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    // A file that cannot be read makes the folder unreadable, as it would when opened here.
    if (::access(path.c_str(), R_OK) != 0) throw LibraryError(PBORCA_LIBIOERROR);
    LibraryEntry entry;
    entry.name = std::string(base);
    entry.type = *type;
    entry.modified = static_cast<int32_t>(info.st_mtime);
    entry.storedSize = static_cast<int32_t>(std::min<uint64_t>(info.st_size, std::numeric_limits<int32_t>::max()));
    entry.fileName = fileName;
    entries.push_back(std::move(entry));
  }
  // Files whose names differ only in letter case: the first in byte order wins, whatever
  // order the folder lists them in.
  std::sort(entries.begin(), entries.end(),
            [](const LibraryEntry& a, const LibraryEntry& b) { return a.fileName < b.fileName; });
  setEntries(std::move(entries));
}

std::string SourceFolderLibrary::sourceText(const LibraryEntry& entry) const {
  FileReader file(folder_ + entry.fileName);
  if (file.size() > kMaxSourceFileBytes) throw LibraryError(PBORCA_BADLIBRARY);
  std::string bytes(static_cast<size_t>(file.size()), '\0');
  file.read(0, bytes.data(), bytes.size());
  // The comment comes from the bytes read, so the file is opened once for both.
  comments_.try_emplace(&entry, commentOf(bytes.substr(0, kHeaderBytes), file.size(), codePage_));
  return decodeHexRuns(splitExportedSource(decodeExportedFile(bytes, codePage_)).text);
}

std::string SourceFolderLibrary::entryComment(const LibraryEntry& entry) const {
  auto known = comments_.find(&entry);
  if (known != comments_.end()) return known->second;
  FileReader file(folder_ + entry.fileName);
  return comments_.try_emplace(&entry, commentOf(file.readUpTo(0, kHeaderBytes), file.size(), codePage_)).first->second;
}

}  // namespace tavimor::orca
