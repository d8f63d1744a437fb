#pragma once
// Child processes started with an argument vector (posix_spawn, never a shell), either run to
// their end or kept running with pipes to their standard input and output.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavimor {

// Environment changes for a child: each (name, value) is set; a name with no value is removed.
using EnvironmentChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;

// The full path of `program`: itself when it contains a "/", else the first executable file
// of that name on $PATH. Nothing when there is none.
std::optional<std::string> findProgram(std::string_view program);

// A running child whose standard input and output are one socket to us (a socket rather
// than pipes, so that writing to a child that died fails instead of raising SIGPIPE); its
// standard error is ours. The destructor closes the socket, gives the child a moment to end
// on its own, then stops it.
class ChildProcess {
 public:
  // Starts arguments[0] (a path) with `arguments`. Nothing when it cannot be started.
  static std::optional<ChildProcess> start(const std::vector<std::string>& arguments,
                                           const EnvironmentChanges& environment = {});

  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&& other) noexcept;
  ~ChildProcess();

  // Writes all of `bytes` to the child's input; false when the child no longer reads.
  bool write(std::string_view bytes);

  // Reads exactly `count` bytes of the child's output, waiting until `deadline` at most;
  // false when the output ends or the deadline passes first.
  bool read(size_t count, std::string& bytes, std::chrono::steady_clock::time_point deadline);

  // Kills the child and waits for it.
  void stop();

  bool running() const { return pid_ > 0; }

 private:
  ChildProcess(pid_t pid, int channel) : pid_(pid), channel_(channel) {}
  void release();

  pid_t pid_ = -1;
  int channel_ = -1;
};

// Runs arguments[0] to its end, its input and output those of this process, and gives its
// exit status; nothing when it could not be started or did not exit normally.
std::optional<int> runProgram(const std::vector<std::string>& arguments, const EnvironmentChanges& environment = {});

struct ProgramOutput {
  int exitStatus = 0;
  std::string output;  // what it wrote to its standard output
};

// Runs arguments[0] with its standard input empty, collecting its standard output until it
// exits (output that a program it started still holds open is not waited for). A program
// still running at `deadline` is killed. Nothing when it could not be started, did not exit
// normally, or ran past the deadline.
std::optional<ProgramOutput> runProgramOutput(const std::vector<std::string>& arguments,
                                              const EnvironmentChanges& environment,
                                              std::chrono::steady_clock::time_point deadline);

}  // namespace tavimor
