#include "platform/safe_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <vector>

namespace tavimor {
namespace {

// Why a write failed: the text naming the file, and the reason alone, each where asked for.
struct WriteFailure {
  std::string* error;
  std::string* reason;
  void operator()(const std::string& path, const std::string& why) const {
    if (error) *error = "Unable to write " + path + ": " + why;
    if (reason) *reason = why;
  }
};

std::string systemReason(int err) { return std::strerror(err); }

std::string sizeText(size_t bytes) {
  if (bytes % (size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  return std::to_string(bytes) + " bytes";
}

// Whether only this user (or root) can change what the directory holds: owned by one of
// them and neither group- nor world-writable.
bool writableByNobodyElse(const std::string& dir) {
  struct stat st;
  if (::stat(dir.c_str(), &st) != 0) return false;
  return (st.st_uid == ::geteuid() || st.st_uid == 0) && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// A link is followed only when this user or root made it, or when nobody else could have
// put it where it is: another user's link in a shared directory could point at any file of
// ours.
bool mayFollow(const std::string& link, const struct stat& st) {
  return st.st_uid == ::geteuid() || st.st_uid == 0 || writableByNobodyElse(directoryOf(link));
}

// Follows symbolic links to the file they finally name (which need not exist yet).
bool resolveLinks(const std::string& path, std::string& resolved, const WriteFailure& failure) {
  resolved = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (lstat(resolved.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    if (!mayFollow(resolved, st)) {
      failure(path, (resolved == path ? std::string("it is") : resolved + " is") +
                        " another user's symbolic link in a directory that others can write");
      return false;
    }
    std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    ssize_t n = readlink(resolved.c_str(), target.data(), target.size());
    if (n < 0) {
      failure(path, systemReason(errno));
      return false;
    }
    target.resize(static_cast<size_t>(n));
    resolved = (!target.empty() && target[0] == '/') ? target : directoryOf(resolved) + "/" + target;
  }
  failure(path, "too many levels of symbolic links");
  return false;
}

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string baseNameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Temporary files of a target are named ".NAME.tmpPID-N" beside it.
std::string temporaryPrefix(const std::string& target) { return "." + baseNameOf(target) + ".tmp"; }

// When this process started, to the second: a temporary file older than that is left over
// from a write that never finished.
const std::time_t kProcessStart = std::time(nullptr);

bool allDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process id of a temporary file's name after its prefix ("PID-N"), if it is one.
std::optional<pid_t> temporaryWriter(std::string_view rest) {
  const size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash > 9 || !allDigits(rest.substr(0, dash)) ||
      !allDigits(rest.substr(dash + 1)))
    return std::nullopt;
  return static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
}

bool processRuns(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM; }

// The names in `dir` that look like temporary files of ours, listed once per directory and
// process: a temporary file made since this process started is never stale, so a later
// listing could find no more, and a directory of thousands of targets is listed once, not
// once per target.
std::vector<std::string>& temporariesIn(const std::string& dir) {
  static std::map<std::string, std::vector<std::string>> listed;
  auto [found, added] = listed.try_emplace(dir);
  if (!added) return found->second;
  if (DIR* listing = ::opendir(dir.c_str())) {
    while (const dirent* entry = ::readdir(listing)) {
      const std::string_view name = entry->d_name;
      const size_t tmp = name.rfind(".tmp");
      if (name.starts_with('.') && tmp != std::string_view::npos && temporaryWriter(name.substr(tmp + 4)))
        found->second.emplace_back(name);
    }
    ::closedir(listing);
  }
  return found->second;
}

// Removes the temporary files that an earlier write of the target left behind when it was
// killed: ours (owned by this user), with the target's prefix, older than this process, and
// made by a process that no longer runs.
void removeStaleTemporaries(const std::string& target) {
  static std::mutex guard;
  const std::lock_guard<std::mutex> lock(guard);
  const std::string dir = directoryOf(target);
  const std::string prefix = temporaryPrefix(target);
  std::vector<std::string>& names = temporariesIn(dir);
  std::erase_if(names, [&](const std::string& name) {
    if (!name.starts_with(prefix)) return false;
    const std::optional<pid_t> writer = temporaryWriter(std::string_view(name).substr(prefix.size()));
    if (!writer) return false;
    const std::string path = dir + "/" + name;
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        st.st_mtime >= kProcessStart)
      return true;                           // gone, or never ours to remove
    if (processRuns(*writer)) return false;  // its write may still end well; looked at again
    ::unlink(path.c_str());
    return true;
  });
}

// Creates a new, uniquely named file beside the target; returns its descriptor or -1.
int createTemporary(const std::string& target, std::string& tempPath) {
  std::string dir = directoryOf(target);
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath =
        dir + "/" + temporaryPrefix(target) + std::to_string(getpid()) + "-" + std::to_string(random() % 1000000);
    int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

std::string directoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

ReadStatus readWholeFile(const std::string& path, std::string& contents, std::string* error, size_t maxBytes) {
  contents.clear();
  // Opened without waiting, so that a named pipe cannot block the open; only a regular file
  // is read, since a pipe or a device could block the read or never end.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    int err = errno;
    if (err == ENOENT || err == ENOTDIR) return ReadStatus::Missing;
    if (error) *error = "Unable to read " + path + ": " + systemReason(err);
    return ReadStatus::Failed;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    if (error) *error = "Unable to read " + path + ": not a regular file";
    return ReadStatus::Failed;
  }
  if (static_cast<uintmax_t>(st.st_size) > maxBytes) {
    ::close(fd);
    if (error) *error = "Unable to read " + path + ": the file is larger than " + sizeText(maxBytes);
    return ReadStatus::Failed;
  }
  std::string data;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      if (error) *error = "Unable to read " + path + ": " + systemReason(err);
      return ReadStatus::Failed;
    }
    data.append(buffer, static_cast<size_t>(n));
    if (data.size() > maxBytes) {  // grew while being read
      ::close(fd);
      if (error) *error = "Unable to read " + path + ": the file is larger than " + sizeText(maxBytes);
      return ReadStatus::Failed;
    }
  }
  ::close(fd);
  contents = std::move(data);
  return ReadStatus::Ok;
}

bool writeTarget(const std::string& path, std::string& target, std::string* error, std::string* reason) {
  return resolveLinks(path, target, WriteFailure{error, reason});
}

bool replaceFileContents(const std::string& path, std::string_view contents, std::string* error, std::string* reason,
                         FlushToDisk flush) {
  const WriteFailure failure{error, reason};
  std::string target;
  if (!resolveLinks(path, target, failure)) return false;

  struct stat st;
  bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists) {
    if (!S_ISREG(st.st_mode)) {
      failure(path, "not a regular file");
      return false;
    }
    // The permission bits are checked by hand: a privileged user could write the file
    // anyway, but a read-only file is a refused write for everyone.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
      failure(path, "the file is read-only");
      return false;
    }
    if (::access(target.c_str(), W_OK) != 0) {
      failure(path, systemReason(errno));
      return false;
    }
  } else if (errno != ENOENT) {
    failure(path, systemReason(errno));
    return false;
  }
  // The temporary file and the rename need the directory: a read-only one is a refused
  // write for everyone too.
  struct stat dirStat;
  if (::stat(directoryOf(target).c_str(), &dirStat) == 0 && S_ISDIR(dirStat.st_mode) &&
      (dirStat.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    failure(path, "the directory is read-only");
    return false;
  }

  removeStaleTemporaries(target);
  std::string tempPath;
  int fd = createTemporary(target, tempPath);
  if (fd < 0) {
    failure(path, systemReason(errno));
    return false;
  }
  auto abandon = [&](int err) {
    ::close(fd);
    ::unlink(tempPath.c_str());
    failure(path, systemReason(err));
    return false;
  };
  if (exists) {
    // Keep the owner when we may (a privileged user editing someone else's file), then
    // the mode (a change of owner may clear set-id bits).
    if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) (void)::fchown(fd, st.st_uid, st.st_gid);
    if (::fchmod(fd, st.st_mode & 07777) != 0) return abandon(errno);
  }
  if (!writeAll(fd, contents)) return abandon(errno);
  if (flush == FlushToDisk::Now && ::fsync(fd) != 0) return abandon(errno);
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(tempPath.c_str());
    failure(path, systemReason(err));
    return false;
  }
  if (::rename(tempPath.c_str(), target.c_str()) != 0) {
    int err = errno;
    ::unlink(tempPath.c_str());
    failure(path, systemReason(err));
    return false;
  }
  // Make the rename itself durable; a failure here leaves a complete file either way.
  if (flush == FlushToDisk::Now) {
    int dirFd = ::open(directoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
      (void)::fsync(dirFd);
      ::close(dirFd);
    }
  }
  return true;
}

NewFile writeNewFile(const std::string& path, std::string_view contents, std::string* error) {
  // O_EXCL refuses any name that exists, a dangling link included, so nothing is followed
  // and nothing is overwritten.
  const WriteFailure failure{error, nullptr};
  // A read-only directory is a refused write for everyone, as for a replaced file.
  struct stat dirStat;
  if (::stat(directoryOf(path).c_str(), &dirStat) == 0 && S_ISDIR(dirStat.st_mode) &&
      (dirStat.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    failure(path, "the directory is read-only");
    return NewFile::Failed;
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == EEXIST) return NewFile::Exists;
    failure(path, systemReason(errno));
    return NewFile::Failed;
  }
  const bool written = writeAll(fd, contents);
  const int writeError = errno;
  if (::close(fd) != 0 || !written) {
    const int err = written ? errno : writeError;
    ::unlink(path.c_str());
    failure(path, systemReason(err));
    return NewFile::Failed;
  }
  return NewFile::Created;
}

void flushFileSystemOf(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::syncfs(fd);
  ::close(fd);
}

}  // namespace tavimor
