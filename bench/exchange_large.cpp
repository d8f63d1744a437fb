// The exchange commands over an application as large as the large real ones (1850 classes in
// 105 Unicode libraries, about 95 MB): tavimor-cli export-all of every object, into an empty
// folder and then over that export, and tavimor-cli compare of the libraries with the export,
// each next to tavimor-cli load of the same libraries, in one run. Prints the best time of a
// few rounds, the ratios and their targets; exits 1 when a target is missed or a run failed.
//
//   bench_exchange_large [ROUNDS] [DIRECTORY]   (default 3 rounds, a temporary directory)

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "figures.h"
#include "generated_application.h"

namespace {

using namespace tavimor;
using bench::bestChild;
using bench::report;

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  bool temporary = false;
  const std::string directory = bench::benchDirectory(argc > 2 ? argv[2] : "", temporary);
  if (directory.empty()) return 1;
  bench::GeneratedApplication application;
  if (!bench::writeGeneratedApplication(directory, bench::largeApplicationShape(), application)) return 1;
  std::printf("generated %zu libraries, %.1f MB\n", application.libraries.size(), application.libraryBytes / 1e6);

  const std::string cli = bench::executableDirectory() + "/tavimor-cli";
  const std::string exported = directory + "/export-all";
  std::vector<std::string> libraries{"--no-settings", "--libraries"};
  libraries.insert(libraries.end(), application.libraries.begin(), application.libraries.end());
  libraries.push_back("--");

  std::vector<std::string> load{cli, "load"};
  load.insert(load.end(), libraries.begin(), libraries.end());
  std::vector<std::string> exportAll{cli, "export-all"};
  exportAll.insert(exportAll.end(), libraries.begin(), libraries.end());
  exportAll.insert(exportAll.end(), {"--to", exported});
  std::vector<std::string> compare{cli, "compare", "--left"};
  compare.insert(compare.end(), libraries.begin(), libraries.end());
  compare.insert(compare.end(), {"--right", "--no-settings", "--libraries"});
  for (const std::string& library : application.libraries)
    compare.push_back(exported + "/" + std::filesystem::path(library).stem().string() + ".pbl.src");
  compare.push_back("--");

  bestChild(1, load, 0);  // the page cache holds the libraries from here on
  const double loadTime = bestChild(rounds, load, 0);
  // The first export writes every file into an empty folder; a repeated one reads each file
  // and leaves the unchanged ones alone.
  double firstExportTime = 1e9;
  for (int round = 0; round < rounds && firstExportTime >= 0; ++round) {
    std::filesystem::remove_all(exported);
    firstExportTime = std::min(firstExportTime, bestChild(1, exportAll, 0));
  }
  const double exportTime = bestChild(rounds, exportAll, 0);
  const double compareTime = bestChild(rounds, compare, 0);  // the export is the same application
  if (loadTime < 0 || firstExportTime < 0 || exportTime < 0 || compareTime < 0) {
    std::fprintf(stderr, "a load, the export or the comparison failed\n");
    return 1;
  }
  std::printf("%-52s %8.3f s\n", "tavimor-cli load", loadTime);
  bool met = report("tavimor-cli export-all, empty folder / load", firstExportTime, loadTime, 3.0);
  met = report("tavimor-cli export-all, over its export / load", exportTime, loadTime, 3.0) && met;
  met = report("tavimor-cli compare with the export / load", compareTime, loadTime, 3.0) && met;
  if (temporary) std::filesystem::remove_all(directory);
  return met ? 0 : 1;
}
