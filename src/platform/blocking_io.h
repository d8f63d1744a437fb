#pragma once
// Blocking reads and writes of whole byte counts on a file descriptor, for programs that
// talk over their standard input and output.

#include <string>
#include <string_view>

namespace tavimor {

// Reads exactly `count` bytes into `bytes`; false when the input ends first or fails.
bool readFully(int fd, size_t count, std::string& bytes);

// Writes all of `bytes`; false when the output fails.
bool writeFully(int fd, std::string_view bytes);

}  // namespace tavimor
