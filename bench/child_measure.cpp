// bench_child_measure FILE PROGRAM [ARGUMENT...]: runs PROGRAM (looked up on PATH), waits
// for it and writes its wall time in seconds and its largest resident size in KB to FILE;
// exits as PROGRAM did (127 when it could not be started).
//
// The benchmarks start their children through this small program: a child started straight
// from a benchmark that has loaded an application counts the benchmark's own pages as its
// largest resident size (it shares or copies them until it runs the program).

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_child_measure FILE PROGRAM [ARGUMENT...]\n");
    return 125;
  }
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return 126;
  if (pid == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0)
    if (errno != EINTR) return 126;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (FILE* out = std::fopen(argv[1], "w")) {
    std::fprintf(out, "%.6f %ld\n", seconds, usage.ru_maxrss);
    std::fclose(out);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 126;
}
