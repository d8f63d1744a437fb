#pragma once
// The failure of a library operation, carrying the ORCA result code the caller gets.
// Thrown inside the library only; the C interface turns it into the return value.

#include <cstdint>
#include <exception>

namespace tavimor::orca {

class LibraryError : public std::exception {
 public:
  explicit LibraryError(int32_t code) : code_(code) {}
  int32_t code() const { return code_; }
  const char* what() const noexcept override { return "ORCA library error"; }

 private:
  int32_t code_;
};

}  // namespace tavimor::orca
