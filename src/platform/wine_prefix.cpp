#include "platform/wine_prefix.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/file_lookup.h"
#include "platform/library_loader.h"
#include "platform/text/names.h"

namespace tavimor {
namespace fs = std::filesystem;

namespace {

std::string homeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

std::string withoutTrailingSlash(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

std::string joinPath(const std::string& dir, std::string_view name) {
  if (dir.empty()) return std::string(name);
  if (dir.back() == '/') return dir + std::string(name);
  return dir + "/" + std::string(name);
}

// Splits a Windows or mixed path into its components; empty and "." components go.
std::vector<std::string> pathComponents(std::string_view path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (c == '\\' || c == '/') {
      if (!part.empty() && part != ".") parts.push_back(part);
      part.clear();
    } else {
      part.push_back(c);
    }
  }
  if (!part.empty() && part != ".") parts.push_back(part);
  return parts;
}

// Appends the components to base, matching each without regard to case while the
// directories exist; once one is missing the rest is appended as given.
std::string resolveComponents(std::string base, const std::vector<std::string>& parts) {
  bool matching = true;
  for (const std::string& part : parts) {
    if (matching && part != "..") {
      std::string found = findNameIgnoringCase(base.empty() ? "." : base, part);
      if (!found.empty()) {
        base = joinPath(base, found);
        continue;
      }
      matching = false;
    }
    base = joinPath(base, part);
  }
  return base;
}

bool isDriveLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string resolveRelativePath(const std::string& directory, std::string_view relative) {
  return resolveComponents(directory, pathComponents(relative));
}

WinePrefix::WinePrefix(std::string directory) : directory_(withoutTrailingSlash(std::move(directory))) {}

WinePrefix WinePrefix::fromEnvironment() {
  if (const char* prefix = std::getenv("WINEPREFIX"); prefix && *prefix) return WinePrefix(prefix);
  return WinePrefix(joinPath(homeDirectory(), ".wine"));
}

std::string WinePrefix::windowsDirectory() const { return resolveComponents(directory_, {"drive_c", "windows"}); }

std::string WinePrefix::driveRoot(char letter) const {
  char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  std::error_code ec;
  std::string link = directory_ + "/dosdevices/" + lower + ":";
  if (fs::is_directory(link, ec)) return link;
  std::string drive = directory_ + "/drive_" + lower;
  if (fs::is_directory(drive, ec)) return drive;
  return link;
}

std::string WinePrefix::toLocalPath(std::string_view path) const {
  if (!path.empty() && path.front() == '/') return std::string(path);
  if (path.size() >= 2 && path[1] == ':' && isDriveLetter(path[0])) {
    return resolveComponents(driveRoot(path[0]), pathComponents(path.substr(2)));
  }
  if (!path.empty() && path.front() == '\\') {
    if (path.size() >= 2 && path[1] == '\\') return "//" + resolveComponents({}, pathComponents(path));  // UNC
    return resolveComponents(driveRoot('c'), pathComponents(path));
  }
  return resolveComponents({}, pathComponents(path));
}

std::vector<std::string> WinePrefix::searchDirectories() const {
  std::vector<std::string> dirs;
  std::error_code ec;
  fs::path cwd = fs::current_path(ec);
  if (!ec) dirs.push_back(cwd.string());
  dirs.push_back(withoutTrailingSlash(executableDirectory()));
  std::string windows = windowsDirectory();
  dirs.push_back(windows);
  dirs.push_back(resolveComponents(windows, {"system32"}));
  if (const char* path = std::getenv("PATH")) {
    std::string_view rest = path;
    while (true) {
      size_t colon = rest.find(':');
      std::string_view dir = rest.substr(0, colon);
      dirs.emplace_back(dir.empty() ? "." : std::string(dir));  // an empty entry means the current directory
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  return dirs;
}

std::optional<std::string> WinePrefix::findFile(std::string_view name) const {
  if (name.empty() || name.find_first_of("/\\") != std::string_view::npos) return std::nullopt;
  std::error_code ec;
  for (const std::string& dir : searchDirectories()) {
    std::string found = findNameIgnoringCase(dir, name);
    if (found.empty()) continue;
    std::string full = joinPath(dir, found);
    if (fs::is_regular_file(full, ec)) return full;
  }
  return std::nullopt;
}

}  // namespace tavimor
