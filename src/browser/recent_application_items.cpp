#include "browser/recent_application_items.h"

#include <filesystem>
#include <system_error>

#include "browser/library_list_opening.h"

namespace tavimor {

namespace fs = std::filesystem;

std::vector<RecentApplicationItem> recentApplicationItems(const std::vector<std::string>& remembered) {
  std::vector<RecentApplicationItem> items;
  for (const std::string& entry : remembered) {
    RecentApplicationItem item{"&" + std::to_string(items.size() + 1) + " ", "", entry, true};
    std::string names;
    for (const std::string& path : libraryListOf(entry)) {
      std::error_code ec;
      if (!fs::exists(path, ec)) item.available = false;
      names += (names.empty() ? "" : ", ") + fs::path(path).filename().string();
      item.tip += (item.tip.empty() ? "" : "\n") + path;
    }
    item.caption += names;
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace tavimor
