// Find in Application over a generated application of 2000 entries in 20 libraries: the
// plain read of every entry's source (the exports alone), then the search for a literal
// (also one found in nearly every script, where the cost of the hits themselves shows), for
// a whole word and for a regular expression, each reading the same entries afresh.
// Prints each time and its ratio to the plain read.
//
//   bench_search_generated [DIRECTORY]
//     DIRECTORY receives the generated libraries (default: a temporary directory, removed
//     at the end).

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "browser/application_load.h"
#include "browser/application_search.h"
#include "browser/controller.h"
#include "browser/start_steps.h"
#include "figures.h"
#include "generated_application.h"

namespace {

using namespace tavimor;
using bench::Clock;
using bench::seconds;

constexpr int kLibraries = 20;
constexpr int kEntriesPerLibrary = 100;

// Every entry exported once, as the search reads them; the bytes read.
size_t plainRead(TController& controller) {
  size_t bytes = 0;
  std::string buffer;
  for (const EntryRef& entry : controller.Entries) {
    if (!entry.Info) continue;
    TLibEntryInfo* record = nullptr;
    if (controller.Orca->ExportEntry(entry.Name, buffer, false, record)) bytes += buffer.size();
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  bool temporary = false;
  const std::string directory = bench::benchDirectory(argc > 1 ? argv[1] : "", temporary);
  if (directory.empty()) return 1;

  bench::GeneratedApplication application;
  if (!bench::writeGeneratedApplication(directory, kLibraries, kEntriesPerLibrary, application)) return 1;
  bench::HeadlessBenchHost host;
  auto controller = std::make_unique<TController>(host);
  controller->state.CurrentAppName = bench::kGeneratedAppName;
  controller->Libraries = bench::applicationLibraryList(application);
  if (!bindLibraryAccess(*controller)) return 1;
  LoadApplication(*controller);
  std::printf("%d entries, %.1f MB of source\n", kLibraries * kEntriesPerLibrary, application.sourceBytes / 1e6);

  const auto readStart = Clock::now();
  const size_t bytes = plainRead(*controller);
  const double read = seconds(readStart, Clock::now());
  std::printf("plain read of %.1f MB: %.3f s\n", bytes / 1e6, read);

  struct Search {
    const char* what;
    const char* pattern;
    SearchOptions options;
  };
  const Search searches[] = {
      {"literal", "of_refresh", {false, false, false}},
      {"literal of nearly every script", "ls_text", {false, false, false}},
      {"whole word", "ii_count", {false, true, false}},
      {"regular expression", "of_[a-z]+ \\(", {false, false, true}},
  };
  int result = 0;
  for (const Search& search : searches) {
    std::vector<SearchHit> hits;
    const auto start = Clock::now();
    const SearchOutcome outcome = SearchApplication(*controller, search.pattern, search.options, hits);
    const double took = seconds(start, Clock::now());
    std::printf("search for a %s (%s): %.3f s, %zu hits, %.1fx the plain read\n", search.what, search.pattern, took,
                hits.size(), read > 0 ? took / read : 0.0);
    if (outcome != SearchOutcome::Completed) result = 1;
  }
  controller.reset();
  if (temporary) std::filesystem::remove_all(directory);
  return result;
}
