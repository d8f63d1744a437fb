#include "child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "figures.h"

extern char** environ;

namespace tavimor::bench {

ChildRun runChild(const std::vector<std::string>& arguments) {
  ChildRun run;
  if (arguments.empty()) return run;
  // The child is started by bench_child_measure, which measures it (see there why).
  char figures[] = "/tmp/tavimor-bench-child-XXXXXX";
  const int figuresFd = mkstemp(figures);
  if (figuresFd < 0) return run;
  close(figuresFd);
  const std::string measure = executableDirectory() + "/bench_child_measure";
  std::vector<char*> argv{const_cast<char*>(measure.c_str()), figures};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (spawned == 0)
    while (waitpid(pid, &status, 0) < 0)
      if (errno != EINTR) break;
  if (FILE* in = std::fopen(figures, "r")) {
    run.ran = std::fscanf(in, "%lf %ld", &run.seconds, &run.maxResidentKb) == 2;
    std::fclose(in);
  }
  std::remove(figures);
  run.status = run.ran && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (run.status == 127) run.ran = false;  // the program could not be started
  return run;
}

std::string executableDirectory() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().string();
}

double bestChild(int rounds, const std::vector<std::string>& arguments, int expected, long* maxResidentKb) {
  return best(rounds, [&] {
    const ChildRun run = runChild(arguments);
    if (!run.ran || run.status != expected) return -1.0;
    if (maxResidentKb) *maxResidentKb = run.maxResidentKb;
    return run.seconds;
  });
}

}  // namespace tavimor::bench
