// Fills the Search Results window (on the offscreen platform, shown, up to the painted
// window) with generated hits: 55,000 (as many as a search for "end" finds in a large
// application), 100,000 and 200,000, thirty to a class. Prints the best time of each over a
// few rounds; the exit status is 1 when the 55,000 take longer than 1.5 s or the 200,000
// more than 2.2 times the 100,000 (the fill must grow linearly).
//
//   bench_search_results_fill [ROUNDS]   (default 3)

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_window.h"
#include "browser/application_search.h"
#include "generated_application.h"
#include "panes/search_results_window.h"
#include "shell/main_window.h"

namespace {

using namespace tavimor;
using Clock = std::chrono::steady_clock;

constexpr int kHitsPerClass = 30;
constexpr double kLargestSeconds = 1.5;
constexpr double kLargestRatio = 2.2;

std::vector<SearchHit> generatedHits(int count) {
  std::vector<SearchHit> hits;
  hits.reserve(static_cast<size_t>(count));
  char name[16];
  for (int i = 0; i < count; ++i) {
    SearchHit hit;
    std::snprintf(name, sizeof name, "w_%05d", i / kHitsPerClass);
    hit.EntryName = name;
    hit.EntryType = 7;
    hit.ItemKind = SourceItemKind::Event;
    hit.ControlName = i % 2 ? "cb_ok" : "";
    hit.ItemName = "clicked";
    hit.InScript = true;
    hit.Line = i % kHitsPerClass + 1;
    hit.Column = 5;
    hit.MatchLength = 3;
    hit.SourceLine = hit.Line + 20;
    hit.Text = "\tif li_count > " + std::to_string(i) + " then ls_text = \"end\" end if";
    hits.push_back(std::move(hit));
  }
  return hits;
}

// From the hits handed over to the painted window.
double fill(TwSearchResults& results, int count) {
  std::vector<SearchHit> hits = generatedHits(count);
  const auto start = Clock::now();
  results.showHits(std::move(hits));
  bench::settle();
  results.repaint();
  const double time = std::chrono::duration<double>(Clock::now() - start).count();
  results.showHits({});
  bench::settle();
  return time;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  bool temporary = false;
  const std::string directory = bench::benchDirectory("", temporary);
  if (directory.empty()) return 1;

  int messages = 0;
  auto window = bench::openBenchWindow(directory, messages);
  auto* results = new TwSearchResults(*window);  // owned by the main window
  results->showPane();
  results->frameWidget().resize(800, 600);
  bench::settle();

  const int counts[] = {55000, 100000, 200000};
  double best[3] = {1e9, 1e9, 1e9};
  for (int round = 0; round < rounds; ++round)
    for (int i = 0; i < 3; ++i) best[i] = std::min(best[i], fill(*results, counts[i]));
  for (int i = 0; i < 3; ++i) std::printf("%7d hits: %.3f s\n", counts[i], best[i]);
  const double ratio = best[2] / best[1];
  std::printf("55,000 hits in %.3f s (target at most %.1f s); twice the hits cost %.2fx (target at most %.1fx)\n",
              best[0], kLargestSeconds, ratio, kLargestRatio);

  window->hide();
  window.reset();
  std::filesystem::remove_all(directory);
  return messages == 0 && best[0] <= kLargestSeconds && ratio <= kLargestRatio ? 0 : 1;
}
