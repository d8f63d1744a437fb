#pragma once
// How much this process reads, from Linux's /proc/self/io: for tests that check that a call
// does a bounded amount of reading (a count, never a time).

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace tavimor::testing {

struct ProcessReads {
  uint64_t calls = 0;  // read system calls (read, pread, ...)
  uint64_t bytes = 0;  // bytes they returned
};

// What the process has read so far; nullopt where the system does not count it.
inline std::optional<ProcessReads> processReads() {
  std::ifstream in("/proc/self/io");
  std::optional<uint64_t> calls, bytes;
  std::string key;
  uint64_t value = 0;
  while (in >> key >> value) {
    if (key == "syscr:") calls = value;
    if (key == "rchar:") bytes = value;
  }
  if (!calls || !bytes) return std::nullopt;
  return ProcessReads{*calls, *bytes};
}

// The reads made since it was created (reading /proc/self/io itself adds a few).
class ReadCounter {
 public:
  ReadCounter() : start_(processReads()) {}
  bool available() const { return start_.has_value(); }
  ProcessReads sinceStart() const {
    std::optional<ProcessReads> now = processReads();
    if (!now || !start_) return {};
    return {now->calls - start_->calls, now->bytes - start_->bytes};
  }

 private:
  std::optional<ProcessReads> start_;
};

}  // namespace tavimor::testing
