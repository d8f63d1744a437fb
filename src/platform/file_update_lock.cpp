#include "platform/file_update_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/safe_file.h"

namespace tavimor {

// The lock is taken on the directory that holds the target, not on the target itself: a
// write renames a new file over the target, so a lock on the old file would not keep out a
// writer that opened the new one, and a target that does not exist yet has nothing to lock.
bool FileUpdateLock::acquire(const std::string& path, std::string* error, std::chrono::milliseconds wait) {
  release();
  std::string target;
  if (!writeTarget(path, target, error)) return false;
  fd_ = ::open(directoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    if (error) *error = "Unable to write " + path + ": " + std::strerror(errno);
    return false;
  }
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
      const int err = errno;
      release();
      if (error)
        *error = "Unable to write " + path + ": " +
                 (err == EWOULDBLOCK ? std::string("another program is writing it") : std::strerror(err));
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

void FileUpdateLock::release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing the only descriptor releases the lock
  fd_ = -1;
}

}  // namespace tavimor
