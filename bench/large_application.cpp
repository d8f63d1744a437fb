// Generates an application as large as the large real ones (1850 classes in 105 Unicode
// libraries, about 95 MB, and its exported source) and measures, in one run, each work next
// to what bounds it from below:
//
//   the load of the libraries (forward-only and parse-up-front, headless, in this process)
//     next to cat of the library files;
//   tavimor-cli grep of a literal found on 55,000 lines next to ripgrep (rg -j1) over the
//     exported source and next to tavimor-cli load of the same libraries;
//   the memory of tavimor-cli grep with that literal next to one with a single hit.
//
// Prints the best time of a few rounds of each, their ratios and targets; the exit status
// is 1 when a target is missed (or a run failed).
//
//   bench_large_application [ROUNDS] [DIRECTORY]   (default 3 rounds, a temporary directory)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "browser/controller.h"
#include "child_process.h"
#include "figures.h"
#include "generated_application.h"

namespace {

using namespace tavimor;
using bench::best;
using bench::bestChild;
using bench::Clock;
using bench::report;
using bench::seconds;

constexpr const char* kFrequentLiteral = "end";
constexpr const char* kRareLiteral = "f_0001 (integer";

// The load as the browser does it, without windows; negative when it failed.
double headlessLoad(const bench::GeneratedApplication& application, bool parseUpFront) {
  bench::HeadlessBenchHost host;
  TController controller(host);
  controller.settings.ParseUpFront = parseUpFront;
  return bench::timeGeneratedLoad(controller, host, application);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  bool temporary = false;
  const std::string directory = bench::benchDirectory(argc > 2 ? argv[2] : "", temporary);
  if (directory.empty()) return 1;

  const auto start = Clock::now();
  bench::GeneratedApplication application;
  if (!bench::writeGeneratedApplication(directory, bench::largeApplicationShape(), application)) return 1;
  std::printf("generated %zu libraries, %.1f MB (%.1f MB of source, exported to %s/source): %.1f s\n",
              application.libraries.size(), application.libraryBytes / 1e6, application.sourceBytes / 1e6,
              directory.c_str(), seconds(start, Clock::now()));

  const std::string cli = bench::executableDirectory() + "/tavimor-cli";
  std::vector<std::string> load{cli, "load", "--no-settings", "--libraries"};
  load.insert(load.end(), application.libraries.begin(), application.libraries.end());
  load.push_back("--");
  std::vector<std::string> grep = load;
  grep[1] = "grep";
  std::vector<std::string> grepRare = grep;
  grep.push_back(kFrequentLiteral);
  grepRare.push_back(kRareLiteral);
  const std::vector<std::string> ripgrep{"rg", "-j1", kFrequentLiteral, directory + "/source"};

  std::vector<std::string> cat{"cat"};
  cat.insert(cat.end(), application.libraries.begin(), application.libraries.end());
  bestChild(1, cat, 0);  // the page cache holds the files from here on
  const double catTime = bestChild(rounds, cat, 0);
  const double forwardOnly = best(rounds, [&] { return headlessLoad(application, false); });
  const double upFront = best(rounds, [&] { return headlessLoad(application, true); });
  long loadKb = 0, grepKb = 0, grepRareKb = 0;
  const double cliLoad = bestChild(rounds, load, 0, &loadKb);
  const double cliGrep = bestChild(rounds, grep, 0, &grepKb);
  bestChild(1, grepRare, 0, &grepRareKb);
  const double rg = bestChild(rounds, ripgrep, 0);
  if (catTime < 0 || forwardOnly < 0 || upFront < 0 || cliLoad < 0 || cliGrep < 0) {
    std::fprintf(stderr, "a load or a search failed\n");
    return 1;
  }

  std::printf("%-52s %8.3f s\n", "cat of the libraries", catTime);
  bool met = report("forward-only load", forwardOnly, catTime, 2.5);
  met = report("parse-up-front load", upFront, catTime, 4.0) && met;
  std::printf("%-52s %8.3f s  max RSS %ld MB\n", "tavimor-cli load", cliLoad, loadKb / 1024);
  met = report("tavimor-cli grep \"end\" / its load", cliGrep, cliLoad, 1.2) && met;
  if (rg < 0) {
    std::printf("rg -j1: not run (ripgrep is not installed: scripts/bootstrap installs it)\n");
  } else {
    std::printf("%-52s %8.3f s\n", "rg -j1 \"end\" over the exported source", rg);
    met = report("tavimor-cli grep \"end\" / rg -j1", cliGrep, rg, 3.0) && met;
  }
  std::printf("max RSS of tavimor-cli grep: %ld MB for \"end\", %ld MB for one hit\n", grepKb / 1024,
              grepRareKb / 1024);

  if (temporary) std::filesystem::remove_all(directory);
  return met ? 0 : 1;
}
