#pragma once
// The main window of the benchmarks that measure a window, on the offscreen platform: shown,
// past its start steps, its settings in a directory of the benchmark's own.

#include <QApplication>
#include <cstdio>
#include <memory>
#include <string>

#include "shell/main_window.h"

namespace tavimor::bench {

// Runs what is pending: posted events, deferred deletes, then the event loop once.
inline void settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// A shown main window of 1000 by 700 whose settings live in `directory`, once start step 0
// has read the settings and the kind icons (step 1 stops without a library access). Its
// message boxes go to standard error and are counted in `messages` (a run with one has gone
// wrong).
inline std::unique_ptr<TMainForm> openBenchWindow(const std::string& directory, int& messages) {
  AppState start;
  start.ExeBaseName = "tavimor";
  start.SettingsDirectory = directory + "/";
  start.SettingsPath = directory + "/tavimor.ini";
  auto window = std::make_unique<TMainForm>(start);
  window->setMessageBoxFunction(
      [&messages](const std::string& text, const std::string& caption, MsgButtons, MsgIcon, MsgAnswer answer) {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        ++messages;
        return answer;
      });
  window->resize(1000, 700);
  window->show();
  while (window->kindImages().count() == 0) settle();
  return window;
}

}  // namespace tavimor::bench
