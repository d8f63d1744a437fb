#pragma once
// Runs a program of bin/ as a child process with an argument list (no shell) and collects
// its exit status and output.

#include <string>
#include <vector>

namespace tavimor::testing {

struct ProcessResult {
  int exitCode = -1;  // -1 when the program could not be started or did not exit normally
  std::string out;
  std::string err;
};

// `program` is a file name in bin/; `arguments` exclude the program name.
ProcessResult runTool(const std::string& program, const std::vector<std::string>& arguments);

// The lines of a program's output, without their line ends.
std::vector<std::string> outputLines(const std::string& output);

}  // namespace tavimor::testing
