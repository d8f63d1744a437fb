#pragma once
// The one QApplication of the GUI tests, on the offscreen platform.

#include <QApplication>
#include <QElapsedTimer>
#include <functional>

namespace tavimor::testing {

inline QApplication& guiApplication() {
  static int argc = 1;
  static char name[] = "tests_shell";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);  // lives until the test program ends
  }();
  return *app;
}

// Processes events until `done` holds or the time is up; returns `done()`.
inline bool processEventsUntil(const std::function<bool()>& done, int timeoutMs = 3000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < timeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return done();
}

}  // namespace tavimor::testing
