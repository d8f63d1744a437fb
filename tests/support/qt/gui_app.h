#pragma once
// The one QApplication of the GUI tests, on the offscreen platform.

#include <QElapsedTimer>
#include <functional>

#include "support/qt/gui_application.h"

namespace tavimor::testing {

// The test program's application: the one a test environment holds, else one made at first
// use that lives until the test program ends.
inline QApplication& guiApplication() {
  if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance())) return *running;
  return persistentGuiApplication("tests_gui");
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
