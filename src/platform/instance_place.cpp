#include "platform/instance_place.h"

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace tavimor {
namespace {

// FNV-1a: a stable key of the settings location, the same in every copy.
uint64_t locationKey(const std::string& text) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string hex(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

}  // namespace

bool isPrivateDirectory(const std::string& path, bool create) {
  if (path.empty() || path[0] != '/') return false;
  if (create && ::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

std::optional<std::string> instanceDirectory(const std::string& runtimeDirectory, const std::string& cacheHome,
                                             const std::string& home) {
  if (isPrivateDirectory(runtimeDirectory, false)) return runtimeDirectory;
  std::string cache = !cacheHome.empty() && cacheHome[0] == '/' ? cacheHome : home.empty() ? "" : home + "/.cache";
  if (cache.empty()) return std::nullopt;
  ::mkdir(cache.c_str(), 0700);  // a failure shows in the check below
  const std::string ours = cache + "/tavimor";
  if (!isPrivateDirectory(ours, true)) return std::nullopt;
  return ours;
}

std::optional<InstancePaths> instancePaths(const std::string& directory, const std::string& exeBaseName,
                                           const std::string& settingsPath) {
  const std::string key = hex(locationKey(exeBaseName + '\n' + settingsPath));
  InstancePaths paths{directory + "/" + exeBaseName + ".exe-" + key + ".lock", directory + "/" + key + ".sock"};
  if (paths.socket.size() >= sizeof(sockaddr_un::sun_path)) return std::nullopt;
  return paths;
}

bool absentOrOurs(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
  return st.st_uid == ::geteuid() && (S_ISREG(st.st_mode) || S_ISSOCK(st.st_mode));
}

}  // namespace tavimor
