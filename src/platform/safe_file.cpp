#include "platform/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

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

std::string directoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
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

// Creates a new, uniquely named file beside the target; returns its descriptor or -1.
int createTemporary(const std::string& target, std::string& tempPath) {
  std::string dir = directoryOf(target);
  std::string base = target.substr(target.rfind('/') == std::string::npos ? 0 : target.rfind('/') + 1);
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = dir + "/." + base + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(random() % 1000000);
    int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

ReadStatus readWholeFile(const std::string& path, std::string& contents, std::string* error) {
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
  }
  ::close(fd);
  contents = std::move(data);
  return ReadStatus::Ok;
}

bool replaceFileContents(const std::string& path, std::string_view contents, std::string* error, std::string* reason) {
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
  if (::fsync(fd) != 0) return abandon(errno);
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
  int dirFd = ::open(directoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    (void)::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

}  // namespace tavimor
