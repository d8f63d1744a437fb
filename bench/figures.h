#pragma once
// What the benchmarks measure with and how they print it: the best of a few rounds, and a
// time beside its reference with the ratio and its target.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

namespace tavimor::bench {

using Clock = std::chrono::steady_clock;

inline double seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// The best of `rounds` runs of `work` (each giving its time); negative when one failed.
inline double best(int rounds, const std::function<double()>& work) {
  double result = 1e9;
  for (int round = 0; round < rounds; ++round) {
    const double time = work();
    if (time < 0) return -1;
    result = std::min(result, time);
  }
  return result;
}

// Prints "what  time  ratio  (target ...)", with MISSED when the ratio is above the target;
// whether it was met.
inline bool report(const char* what, double time, double reference, double target) {
  const double ratio = time / reference;
  const bool met = ratio <= target;
  std::printf("%-52s %8.3f s  %5.2fx  (target at most %.2fx)%s\n", what, time, ratio, target, met ? "" : "  MISSED");
  return met;
}

}  // namespace tavimor::bench
