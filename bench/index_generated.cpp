// Generates an application as large as the large real ones (1850 classes in 105 Unicode
// libraries, about 95 MB) and measures the reference index next to what bounds it, each as a
// tavimor-cli process so that its largest resident size can be read:
//
//   tavimor-cli load --parse-up-front  (the full-parse load: its time and its model's memory)
//   tavimor-cli load                   (the forward-only load that the index is built after)
//   tavimor-cli unused                 (that load, then the index)
//
// The index's time is unused's less the forward-only load's, its memory the difference of
// their largest resident sizes; the model's memory is the full-parse load's growth over the
// forward-only one's. Prints the best of a few rounds and the ratios; the exit status is 1
// when a target is missed (or a run failed).
//
//   bench_index_generated [ROUNDS] [DIRECTORY]   (default 3 rounds, a temporary directory)

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "generated_application.h"

namespace {

using namespace tavimor;

struct Measured {
  double seconds = 1e9;
  long maxResidentKb = 0;
};

// The best time of `rounds` runs that exit with one of the expected statuses, and the
// largest resident size of the best one; negative seconds on failure.
Measured measure(int rounds, const std::vector<std::string>& arguments) {
  Measured best;
  for (int round = 0; round < rounds; ++round) {
    const bench::ChildRun run = bench::runChild(arguments);
    if (!run.ran || (run.status != 0 && run.status != 5)) return {-1, 0};
    if (run.seconds < best.seconds) best = {run.seconds, run.maxResidentKb};
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  bool temporary = false;
  const std::string directory = bench::benchDirectory(argc > 2 ? argv[2] : "", temporary);
  if (directory.empty()) return 1;

  bench::GeneratedShape shape = bench::largeApplicationShape();
  shape.exportedSource = false;
  bench::GeneratedApplication application;
  if (!bench::writeGeneratedApplication(directory, shape, application)) return 1;
  std::printf("generated %zu libraries, %.1f MB (%.1f MB of source)\n", application.libraries.size(),
              application.libraryBytes / 1e6, application.sourceBytes / 1e6);

  const std::string cli = bench::executableDirectory() + "/tavimor-cli";
  std::vector<std::string> load{cli, "load", "--no-settings", "--libraries"};
  load.insert(load.end(), application.libraries.begin(), application.libraries.end());
  load.push_back("--");
  std::vector<std::string> fullLoad = load;
  fullLoad.push_back("--parse-up-front");
  std::vector<std::string> unused = load;
  unused[1] = "unused";

  measure(1, load);  // the page cache holds the files from here on
  const Measured forward = measure(rounds, load);
  const Measured full = measure(rounds, fullLoad);
  const Measured indexed = measure(rounds, unused);
  if (forward.seconds < 0 || full.seconds < 0 || indexed.seconds < 0) {
    std::fprintf(stderr, "a load or the index failed\n");
    return 1;
  }
  const double indexSeconds = indexed.seconds - forward.seconds;
  const double modelMb = (full.maxResidentKb - forward.maxResidentKb) / 1024.0;
  const double indexMb = (indexed.maxResidentKb - forward.maxResidentKb) / 1024.0;
  std::printf("%-36s %8.3f s  max RSS %6ld MB\n", "forward-only load", forward.seconds, forward.maxResidentKb / 1024);
  std::printf("%-36s %8.3f s  max RSS %6ld MB\n", "parse-up-front load", full.seconds, full.maxResidentKb / 1024);
  std::printf("%-36s %8.3f s  max RSS %6ld MB\n", "load and reference index", indexed.seconds,
              indexed.maxResidentKb / 1024);
  const double timeRatio = indexSeconds / full.seconds;
  const double memoryRatio = modelMb > 0 ? indexMb / modelMb : 0;
  std::printf("index build %.3f s: %.2fx the parse-up-front load (target at most 3x)%s\n", indexSeconds, timeRatio,
              timeRatio <= 3 ? "" : "  MISSED");
  std::printf("index memory %.0f MB: %.2fx the parsed model's %.0f MB (target at most 2x)%s\n", indexMb, memoryRatio,
              modelMb, memoryRatio <= 2 ? "" : "  MISSED");

  if (temporary) std::filesystem::remove_all(directory);
  return timeRatio <= 3 && memoryRatio <= 2 ? 0 : 1;
}
