#pragma once
// The one QApplication of the GUI tests, on the offscreen platform.

#include <QElapsedTimer>
#include <functional>

#include "support/qt/gui_application.h"

namespace tavimor::testing {

// Made at first use; lives until the test program ends.
inline QApplication& guiApplication() { return persistentGuiApplication("tests_shell"); }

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
