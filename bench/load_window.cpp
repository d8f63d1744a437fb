// Loads twice the large generated application (3700 classes in 210 libraries) both ways in
// one run: headless, as bench_load_generated does, and in the main window on the offscreen
// platform (every status text and pump, the progress bar, the class tree, up to the painted
// window), and prints the best time of each over a few rounds and their ratio. The window's
// load should take at most 1.5 times the headless one; the exit status is 1 when it takes
// longer. The application is that large so that what the window spends once per load
// (creating the panes, sizing the class tree's column to up to 1000 names: about 7 ms) does
// not hide what it spends per entry.
//
//   bench_load_window [ROUNDS]   (default 3)

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_window.h"
#include "browser/application_load.h"
#include "browser/controller.h"
#include "browser/start_steps.h"
#include "figures.h"
#include "generated_application.h"
#include "shell/main_window.h"

namespace {

using namespace tavimor;
using bench::Clock;
using bench::seconds;

constexpr double kTargetRatio = 1.5;

void prepare(TController& controller, const bench::GeneratedApplication& application) {
  controller.state.CurrentAppName = bench::kGeneratedAppName;
  controller.Libraries = bench::applicationLibraryList(application);
}

double headlessLoad(const bench::GeneratedApplication& application) {
  bench::HeadlessBenchHost host;
  TController controller(host);
  return bench::timeGeneratedLoad(controller, host, application);
}

// From the start of the load to the painted window with the filled class tree.
double windowLoad(TMainForm& window) {
  TController& controller = window.controller();
  if (!bindLibraryAccess(controller)) return -1;
  const auto start = Clock::now();
  LoadApplication(controller);
  bench::settle();
  window.repaint();
  const double time = seconds(start, Clock::now());
  window.closeClassesPane();
  bench::settle();
  return time;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

  const std::string directory = bench::makeTemporaryDirectory();
  if (directory.empty()) {
    std::fprintf(stderr, "cannot create a temporary directory\n");
    return 1;
  }
  bench::GeneratedApplication application;
  bench::GeneratedShape shape = bench::largeApplicationShape();
  shape.exportedSource = false;
  shape.libraries *= 2;  // see the top of the file
  shape.entries *= 2;
  if (!bench::writeGeneratedApplication(directory, shape, application)) return 1;

  int messages = 0;
  auto window = bench::openBenchWindow(directory, messages);
  prepare(window->controller(), application);

  double headless = 1e9;
  double windowed = 1e9;
  for (int round = 0; round < rounds; ++round) {
    const double h = headlessLoad(application);
    const double w = windowLoad(*window);
    if (h < 0 || w < 0 || messages > 0) {
      std::fprintf(stderr, "the load failed\n");
      return 1;
    }
    std::printf("round %d: headless %.3f s, window %.3f s\n", round + 1, h, w);
    headless = std::min(headless, h);
    windowed = std::min(windowed, w);
  }
  const double ratio = windowed / headless;
  std::printf("%d entries: headless %.3f s, window %.3f s, ratio %.2f (target at most %.1f)\n", shape.entries, headless,
              windowed, ratio, kTargetRatio);

  window->hide();
  window.reset();
  std::filesystem::remove_all(directory);
  return ratio <= kTargetRatio ? 0 : 1;
}
