#include "platform/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace tavimor {
namespace {

bool isExecutableFile(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

// This process's environment with the changes applied, as "NAME=value" texts.
std::vector<std::string> childEnvironment(const EnvironmentChanges& changes) {
  std::vector<std::string> result;
  for (char** entry = environ; entry && *entry; ++entry) {
    std::string_view text(*entry);
    std::string_view name = text.substr(0, text.find('='));
    bool changed = false;
    for (const auto& change : changes) changed = changed || change.first == name;
    if (!changed) result.emplace_back(text);
  }
  for (const auto& [name, value] : changes)
    if (value) result.push_back(name + "=" + *value);
  return result;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> result;
  result.reserve(texts.size() + 1);
  for (std::string& text : texts) result.push_back(text.data());
  result.push_back(nullptr);
  return result;
}

// Spawns the program; `input` and `output` (each when not -1) become the child's standard
// input and output.
pid_t spawn(const std::vector<std::string>& arguments, const EnvironmentChanges& environment, int input, int output) {
  if (arguments.empty()) return -1;
  std::vector<std::string> argv = arguments;
  std::vector<std::string> envp = childEnvironment(environment);
  std::vector<char*> argvPointers = pointers(argv);
  std::vector<char*> envpPointers = pointers(envp);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (input >= 0) posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  pid_t pid = -1;
  int rc = ::posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, argvPointers.data(), envpPointers.data());
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

// Waits for the child to end; its exit status, nothing when it did not exit normally.
std::optional<int> waitForExit(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

// Appends what can be read from the pipe now; false once it has ended.
bool readAvailable(int pipe, std::string& output) {
  char chunk[65536];
  for (;;) {
    ssize_t n = ::read(pipe, chunk, sizeof chunk);
    if (n > 0) {
      output.append(chunk, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
}

}  // namespace

std::optional<std::string> findProgram(std::string_view program) {
  if (program.empty()) return std::nullopt;
  if (program.find('/') != std::string_view::npos) {
    std::string path(program);
    return isExecutableFile(path) ? std::optional(path) : std::nullopt;
  }
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!dirs.empty()) {
    size_t colon = dirs.find(':');
    std::string_view dir = dirs.substr(0, colon);
    dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
    if (dir.empty()) continue;
    std::string candidate = std::string(dir) + "/" + std::string(program);
    if (isExecutableFile(candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<ChildProcess> ChildProcess::start(const std::vector<std::string>& arguments,
                                                const EnvironmentChanges& environment) {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return std::nullopt;
  // dup2 in the child clears close-on-exec on its standard input and output only.
  pid_t pid = spawn(arguments, environment, ends[1], ends[1]);
  ::close(ends[1]);
  if (pid <= 0) {
    ::close(ends[0]);
    return std::nullopt;
  }
  return ChildProcess(pid, ends[0]);
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), channel_(std::exchange(other.channel_, -1)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  if (this != &other) {
    release();
    pid_ = std::exchange(other.pid_, -1);
    channel_ = std::exchange(other.channel_, -1);
  }
  return *this;
}

ChildProcess::~ChildProcess() { release(); }

void ChildProcess::release() {
  if (channel_ >= 0) ::close(std::exchange(channel_, -1));
  if (pid_ <= 0) return;
  // A server ends when its input closes; one that does not within a moment is stopped.
  for (int i = 0; i < 20; ++i) {
    if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  stop();
}

void ChildProcess::stop() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
}

bool ChildProcess::write(std::string_view bytes) {
  while (!bytes.empty()) {
    if (channel_ < 0) return false;
    ssize_t n = ::send(channel_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool ChildProcess::read(size_t count, std::string& bytes, std::chrono::steady_clock::time_point deadline) {
  bytes.clear();
  bytes.reserve(count);
  char chunk[65536];
  while (bytes.size() < count) {
    if (channel_ < 0) return false;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd ready{channel_, POLLIN, 0};
    int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) return false;
    size_t wanted = std::min(sizeof chunk, count - bytes.size());
    ssize_t n = ::recv(channel_, chunk, wanted, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;  // the child closed its output or died
    bytes.append(chunk, static_cast<size_t>(n));
  }
  return true;
}

std::optional<int> runProgram(const std::vector<std::string>& arguments, const EnvironmentChanges& environment) {
  pid_t pid = spawn(arguments, environment, -1, -1);
  if (pid <= 0) return std::nullopt;
  return waitForExit(pid);
}

std::optional<ProgramOutput> runProgramOutput(const std::vector<std::string>& arguments,
                                              const EnvironmentChanges& environment,
                                              std::chrono::steady_clock::time_point deadline) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
  int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  pid_t pid = input < 0 ? -1 : spawn(arguments, environment, input, ends[1]);
  if (input >= 0) ::close(input);
  ::close(ends[1]);
  if (pid <= 0) {
    ::close(ends[0]);
    return std::nullopt;
  }
  ::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK);

  // The child's exit, not the end of the pipe, ends the wait: a program it started may keep
  // the pipe open for as long as it runs.
  ProgramOutput result;
  bool pipeOpen = true;
  std::optional<int> status;
  for (;;) {
    if (pipeOpen) pipeOpen = readAvailable(ends[0], result.output);
    int raw = 0;
    pid_t ended = ::waitpid(pid, &raw, WNOHANG);
    if (ended == pid) {
      if (pipeOpen) readAvailable(ends[0], result.output);
      if (WIFEXITED(raw)) status = WEXITSTATUS(raw);
      break;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      ::kill(pid, SIGKILL);
      waitForExit(pid);
      break;
    }
    // Wake for output, or at least every few milliseconds to notice the exit.
    pollfd ready{ends[0], POLLIN, 0};
    ::poll(&ready, pipeOpen ? 1 : 0, static_cast<int>(std::min<long long>(left.count(), 20)));
  }
  ::close(ends[0]);
  if (!status) return std::nullopt;
  result.exitStatus = *status;
  return result;
}

}  // namespace tavimor
