#pragma once
// Runs another program for a benchmark, its output thrown away, and measures it: wall time
// and the largest resident size it reached.

#include <string>
#include <vector>

namespace tavimor::bench {

struct ChildRun {
  bool ran = false;  // started and waited for
  int status = -1;   // exit status; -1 when it did not exit normally
  double seconds = 0;
  long maxResidentKb = 0;
};

// Starts `arguments` (the first is the program, looked up on PATH when it has no slash)
// with standard output and standard error on /dev/null, and waits for it; it is started and
// measured by bench_child_measure from the benchmark's folder.
ChildRun runChild(const std::vector<std::string>& arguments);

// The best time of `rounds` runs of a program that must exit with `expected`; negative when
// one did not. Its largest resident size goes to `maxResidentKb`.
double bestChild(int rounds, const std::vector<std::string>& arguments, int expected, long* maxResidentKb = nullptr);

// The folder of the running benchmark's executable (where the build puts tavimor-cli too).
std::string executableDirectory();

}  // namespace tavimor::bench
