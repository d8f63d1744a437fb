// Loads a generated application of 5000 entries in 50 libraries the way the browser does
// (directories, exports, forward-only parses of windows, menus and user objects, full
// parses of the application, functions and structures, the class hierarchy) and prints the
// time of each phase. Run it under /usr/bin/time -v for the memory it takes.
//
//   bench_load_generated [--parse-up-front] [DIRECTORY]
//     DIRECTORY receives the generated libraries (default: a temporary directory, removed
//     at the end).

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "browser/application_load.h"
#include "browser/controller.h"
#include "browser/start_steps.h"
#include "figures.h"
#include "generated_application.h"

namespace {

using namespace tavimor;
using bench::Clock;
using bench::seconds;

constexpr int kLibraries = 50;
constexpr int kEntriesPerLibrary = 100;

}  // namespace

int main(int argc, char** argv) {
  bool parseUpFront = false;
  std::string directory;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--parse-up-front")
      parseUpFront = true;
    else
      directory = arg;
  }
  bool temporary = false;
  directory = bench::benchDirectory(directory, temporary);
  if (directory.empty()) return 1;

  const auto start = Clock::now();
  bench::GeneratedApplication application;
  if (!bench::writeGeneratedApplication(directory, kLibraries, kEntriesPerLibrary, application)) return 1;
  const auto generated = Clock::now();

  bench::HeadlessBenchHost host;
  auto controller = std::make_unique<TController>(host);
  controller->settings.ParseUpFront = parseUpFront;
  controller->state.CurrentAppName = bench::kGeneratedAppName;
  controller->Libraries = bench::applicationLibraryList(application);
  if (!bindLibraryAccess(*controller)) return 1;
  const auto bound = Clock::now();
  LoadApplication(*controller);
  const auto loaded = Clock::now();
  controller.reset();
  const auto freed = Clock::now();

  std::printf("generated %d libraries, %d entries, %.1f MB of source: %.3f s\n", kLibraries,
              kLibraries * kEntriesPerLibrary, application.sourceBytes / 1e6, seconds(start, generated));
  std::printf("bound the ORCA library: %.3f s\n", seconds(generated, bound));
  std::printf("load (%s): %.3f s; \"%s\"; hierarchy text %zu bytes\n", parseUpFront ? "parse up front" : "forward-only",
              seconds(bound, loaded), host.lastStatus.c_str(), host.treeBytes);
  std::printf("model freed: %.3f s\n", seconds(loaded, freed));

  if (temporary) std::filesystem::remove_all(directory);
  return host.messages == 0 && host.paneOpen ? 0 : 1;
}
