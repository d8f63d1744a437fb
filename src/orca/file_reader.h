#pragma once
// Read-only access to one file by offset (pread), so a library is read a block at a time
// and never held in memory as a whole.

#include <cstddef>
#include <cstdint>
#include <string>

namespace tavimor::orca {

class FileReader {
 public:
  // Opens the file without blocking; throws LibraryError(-7) at once when it cannot be
  // opened or is not a regular file (a named pipe, a device, a folder).
  explicit FileReader(const std::string& path);
  ~FileReader();
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  uint64_t size() const { return size_; }

  // Reads exactly `count` bytes at `offset`. A range outside the file throws
  // LibraryError(-4) (the file is damaged); a failing read throws LibraryError(-7).
  void read(uint64_t offset, void* buffer, size_t count) const;

  // Reads up to `count` bytes at `offset`, fewer at the end of the file.
  std::string readUpTo(uint64_t offset, size_t count) const;
  // The same into `buffer`, which has room for `count`; the bytes read.
  size_t readUpTo(uint64_t offset, char* buffer, size_t count) const;

 private:
  int fd_ = -1;
  uint64_t size_ = 0;
};

}  // namespace tavimor::orca
