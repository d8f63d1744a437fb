#include "orca/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "orca/library_error.h"
#include "orca/orca_api.h"

namespace tavimor::orca {

FileReader::FileReader(const std::string& path) {
  // Opened without blocking: opening a named pipe (or some devices) would otherwise wait for
  // a writer for ever, before the type check below could refuse it. A regular file reads the
  // same either way.
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd_ < 0) throw LibraryError(PBORCA_LIBIOERROR);
  // The type of the file opened, not of what the path named a moment before.
  struct stat info {};
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    throw LibraryError(PBORCA_LIBIOERROR);
  }
  size_ = static_cast<uint64_t>(info.st_size);
}

FileReader::~FileReader() {
  if (fd_ >= 0) ::close(fd_);
}

void FileReader::read(uint64_t offset, void* buffer, size_t count) const {
  if (offset > size_ || count > size_ - offset) throw LibraryError(PBORCA_BADLIBRARY);
  auto* out = static_cast<char*>(buffer);
  size_t done = 0;
  while (done < count) {
    ssize_t got = ::pread(fd_, out + done, count - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw LibraryError(PBORCA_LIBIOERROR);
    if (got == 0) throw LibraryError(PBORCA_BADLIBRARY);  // the file shrank under us
    done += static_cast<size_t>(got);
  }
}

std::string FileReader::readUpTo(uint64_t offset, size_t count) const {
  if (offset >= size_) return {};
  if (count > size_ - offset) count = static_cast<size_t>(size_ - offset);
  std::string bytes(count, '\0');
  read(offset, bytes.data(), count);
  return bytes;
}

size_t FileReader::readUpTo(uint64_t offset, char* buffer, size_t count) const {
  if (offset >= size_) return 0;
  if (count > size_ - offset) count = static_cast<size_t>(size_ - offset);
  read(offset, buffer, count);
  return count;
}

}  // namespace tavimor::orca
