#include "orca/library.h"

#include <sys/stat.h>

#include <algorithm>

#include "orca/library_error.h"
#include "orca/orca_api.h"
#include "orca/pbl_library.h"
#include "orca/source_folder_library.h"

namespace tavimor::orca {
namespace {

bool isDirectory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

const LibraryEntry* Library::find(const std::string& name, int32_t type) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), name,
                             [](const LibraryEntry& e, const std::string& n) { return compareNames(e.name, n) < 0; });
  for (; it != entries_.end() && sameName(it->name, name); ++it)
    if (it->type == type) return &*it;
  return nullptr;
}

void Library::setEntries(std::vector<LibraryEntry> entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const LibraryEntry& a, const LibraryEntry& b) {
    int byName = compareNames(a.name, b.name);
    return byName != 0 ? byName < 0 : a.type < b.type;
  });
  // An entry of a name and type already seen follows it: the first one stays.
  entries_.clear();
  for (auto& entry : entries) {
    if (!entries_.empty() && entries_.back().type == entry.type && sameName(entries_.back().name, entry.name)) continue;
    entries_.push_back(std::move(entry));
  }
}

std::unique_ptr<Library> openLibrary(const std::string& path, int codePage) {
  if (path.empty()) throw LibraryError(PBORCA_INVALIDPARMS);
  if (isDirectory(path)) return std::make_unique<SourceFolderLibrary>(path, codePage);
  if (!exists(path) && isDirectory(path + ".src"))
    return std::make_unique<SourceFolderLibrary>(path + ".src", codePage);
  return std::make_unique<PblLibrary>(path, codePage);
}

}  // namespace tavimor::orca
