// The DataWindow objects of an application, measured in one run against what bounds them:
//
//   reading (export and parse) every DataWindow of a generated application of 5000 next to the
//   plain export of their text (target: at most 2x), and the parse alone;
//   the load of the large generated application (1850 classes in 105 libraries, with 900
//   DataWindows beside them) with the DataWindows listed next to the same load without
//   (target: at most 1.05x).
//
//   bench_datawindows [ROUNDS] [DIRECTORY]   (default 5 rounds, a temporary directory)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "browser/controller.h"
#include "browser/datawindow_catalog.h"
#include "datawindow/datawindow_reader.h"
#include "figures.h"
#include "generated_application.h"

namespace {

using namespace tavimor;
using bench::best;
using bench::Clock;
using bench::report;
using bench::seconds;

double loadTime(const bench::GeneratedApplication& application, bool listDataWindows) {
  bench::HeadlessBenchHost host;
  TController controller(host);
  controller.ListDataWindows = listDataWindows;
  return bench::timeGeneratedLoad(controller, host, application);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  bool temporary = false;
  const std::string directory = bench::benchDirectory(argc > 2 ? argv[2] : "", temporary);
  if (directory.empty()) return 1;

  // 5000 DataWindows in 20 libraries beside the application entry.
  bench::GeneratedShape many;
  many.libraries = 20;
  many.entries = 1;
  many.dataWindows = 5000;
  bench::GeneratedApplication manyApplication;
  std::filesystem::create_directories(directory + "/many");
  if (!bench::writeGeneratedApplication(directory + "/many", many, manyApplication)) return 1;
  bench::HeadlessBenchHost host;
  TController controller(host);
  if (bench::timeGeneratedLoad(controller, host, manyApplication) < 0 || controller.DataWindows.size() != 5000) {
    std::fprintf(stderr, "the application of 5000 DataWindows did not load\n");
    return 1;
  }
  // The plain read keeps each text, as a DataWindow read keeps its source: both write the
  // same 46 MB, and only the reading of the text differs.
  size_t bytes = 0;
  std::vector<std::string> texts(controller.DataWindows.size());
  const double exportTime = best(rounds, [&] {
    bytes = 0;
    const auto start = Clock::now();
    for (size_t i = 0; i < texts.size(); ++i) {
      if (!controller.Orca->ExportDataWindow(controller.DataWindows[i].Name, texts[i])) return -1.0;
      bytes += texts[i].size();
    }
    return seconds(start, Clock::now());
  });
  const double readTime = best(rounds, [&] {
    // The models of the round before are freed outside the time: a first read frees none.
    for (DataWindowEntry& entry : controller.DataWindows) {
      entry.Read = false;
      entry.Model = DataWindowModel();
    }
    size_t objects = 0;
    const auto start = Clock::now();
    for (const DataWindowEntry& entry : controller.DataWindows) {
      const DataWindowEntry* read = OpenDataWindow(controller, entry.Name);
      if (!read || !read->Exported || read->Model.error) return -1.0;
      objects += read->Model.objects.size();
    }
    return objects > 0 ? seconds(start, Clock::now()) : -1.0;
  });
  // The reader alone over the texts exported above, to show where the time of a read goes.
  const double parseTime = best(rounds, [&] {
    std::vector<DataWindowModel> models(texts.size());
    const auto start = Clock::now();
    for (size_t i = 0; i < texts.size(); ++i) models[i] = readDataWindow(texts[i]);
    return seconds(start, Clock::now());
  });

  bench::GeneratedShape large = bench::largeApplicationShape();
  large.exportedSource = false;
  large.dataWindows = 900;
  bench::GeneratedApplication largeApplication;
  std::filesystem::create_directories(directory + "/large");
  if (!bench::writeGeneratedApplication(directory + "/large", large, largeApplication)) return 1;
  // Rounds alternate, so that neither load has the warmer cache.
  double listed = 1e9, unlisted = 1e9;
  loadTime(largeApplication, true);
  for (int round = 0; round < rounds; ++round) {
    const double on = loadTime(largeApplication, true);
    const double off = loadTime(largeApplication, false);
    if (on < 0 || off < 0) {
      std::fprintf(stderr, "a load of the large application failed\n");
      return 1;
    }
    listed = std::min(listed, on);
    unlisted = std::min(unlisted, off);
  }
  if (exportTime < 0 || readTime < 0) {
    std::fprintf(stderr, "a DataWindow could not be exported or read\n");
    return 1;
  }

  std::printf("%-52s %8.3f s  (%.1f MB)\n", "export of 5000 DataWindows", exportTime, bytes / 1e6);
  bool met = report("export and read of 5000 DataWindows", readTime, exportTime, 2.0);
  std::printf("%-52s %8.3f s  (%.0f MB/s)\n", "of that, the reading of their text alone", parseTime,
              bytes / 1e6 / parseTime);
  std::printf("%-52s %8.3f s  (%.1f MB of libraries)\n", "load of the large application, DataWindows unlisted",
              unlisted, largeApplication.libraryBytes / 1e6);
  met = report("the same load with its 900 DataWindows listed", listed, unlisted, 1.05) && met;
  if (temporary) std::filesystem::remove_all(directory);
  return met ? 0 : 1;
}
