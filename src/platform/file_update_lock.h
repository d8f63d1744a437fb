#pragma once
// The advisory lock that every read-edit-write of one of our files (settings file, PB.INI,
// the registry store) holds, so that two programs editing the file at once cannot lose each
// other's changes.

#include <chrono>
#include <string>

namespace tavimor {

class FileUpdateLock {
 public:
  FileUpdateLock() = default;
  FileUpdateLock(const FileUpdateLock&) = delete;
  FileUpdateLock& operator=(const FileUpdateLock&) = delete;
  ~FileUpdateLock() { release(); }

  // Takes the lock for the file a write of `path` replaces (its links followed as a write
  // follows them), waiting up to `wait` while another program holds it. On failure (the
  // wait ran out, no such directory) false, *error naming the file and the reason, as a
  // refused write does.
  bool acquire(const std::string& path, std::string* error = nullptr,
               std::chrono::milliseconds wait = std::chrono::milliseconds(3000));
  void release();

 private:
  int fd_ = -1;
};

}  // namespace tavimor
