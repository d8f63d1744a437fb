#include "platform/file_lookup.h"

#include <filesystem>
#include <system_error>

#include "platform/text/names.h"

namespace tavimor {
namespace fs = std::filesystem;

std::string findNameIgnoringCase(const std::string& dir, std::string_view name) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(fs::path(dir) / std::string(name), ec))) return std::string(name);
  std::string best;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (sameName(entry, name) && (best.empty() || entry < best)) best = entry;
  }
  return best;
}

}  // namespace tavimor
