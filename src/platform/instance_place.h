#pragma once
// Where the single-instance lock and the hand-over socket of one settings location live:
// only in a directory that is this user's alone, so that no other local user can hold the
// lock or listen at the socket and receive the files a second copy hands over.

#include <optional>
#include <string>

namespace tavimor {

// Whether `path` is a directory (not a link to one) owned by this user with no group or
// other permission bits. With `create`, a missing directory is made (mode 0700) first; its
// parent must exist.
bool isPrivateDirectory(const std::string& path, bool create);

// The directory for the lock and the socket: $XDG_RUNTIME_DIR when it is private, else a
// private "tavimor" directory under the user's cache directory ($XDG_CACHE_HOME, else
// ~/.cache; made when missing). nullopt when neither is private: then there is no safe
// place, and every copy runs on its own.
std::optional<std::string> instanceDirectory(const std::string& runtimeDirectory, const std::string& cacheHome,
                                             const std::string& home);

struct InstancePaths {
  std::string lock;
  std::string socket;
  bool operator==(const InstancePaths&) const = default;
};

// The lock file and socket in `directory` for the executable and the settings file: each
// settings location has its own, so a copy with its own settings never hands over to the
// user's other browser. The socket's name is short (a local socket's path is limited to 107
// bytes); nullopt when even that does not fit.
std::optional<InstancePaths> instancePaths(const std::string& directory, const std::string& exeBaseName,
                                           const std::string& settingsPath);

// Whether nothing is at `path`, or what is there is this user's: a lock file or a socket of
// another user is never used.
bool absentOrOurs(const std::string& path);

}  // namespace tavimor
