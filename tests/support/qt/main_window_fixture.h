#pragma once
// A main window over a settings file of its own, with message boxes answered from a script.

#include <QCoreApplication>
#include <QDialog>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "browser/controller.h"
#include "shell/main_window.h"
#include "support/qt/gui_app.h"
#include "support/scratch_dir.h"

namespace tavimor::testing {

struct Box {
  std::string text, caption;
  MsgButtons buttons;
  MsgAnswer defaultButton;
};

class MainWindowFixture {
 public:
  // `settings` is the text of the settings file ("" for none).
  explicit MainWindowFixture(const std::string& settings = "") {
    guiApplication();
    if (!settings.empty()) dir.write("tavimor.ini", settings);
    AppState start;
    start.ExeBaseName = "tavimor";
    start.ExeDirectory = dir.path() + "/";
    start.SettingsDirectory = dir.path() + "/";
    window = std::make_unique<TMainForm>(start);
    window->setMessageBoxFunction([this](const std::string& text, const std::string& caption, MsgButtons buttons,
                                         MsgIcon, MsgAnswer defaultButton) {
      boxes.push_back({text, caption, buttons, defaultButton});
      if (answers.empty()) return defaultButton;
      MsgAnswer a = answers.front();
      answers.pop_front();
      return a;
    });
    window->setDialogFunction([this](QDialog& dialog) {
      dialogs.push_back(dialog.objectName().toStdString());
      return onDialog ? onDialog(dialog) : 0;
    });
  }

  // Shows the window and lets the start chain run (it stops at kStepBindLibraryAccess without a library
  // access).
  void start() {
    window->show();
    processEventsUntil([this] { return window->kindImages().count() > 0; });
    QCoreApplication::processEvents();
  }

  std::string settingsPath() const { return dir.file("tavimor.ini"); }

  ScratchDir dir;
  std::unique_ptr<TMainForm> window;
  std::vector<Box> boxes;
  std::deque<MsgAnswer> answers;
  std::vector<std::string> dialogs;       // the modal dialogs opened, by object name
  std::function<int(QDialog&)> onDialog;  // drives an opened dialog; none: cancelled
};

}  // namespace tavimor::testing
