#pragma once
// A main window on the offscreen platform for the pane tests: its own settings file in a
// scratch directory, past kStepStartUp (panes as multi-document children, the kind icons
// loaded), and every message box answered with its default button and recorded.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "browser/controller.h"
#include "shell/main_window.h"
#include "support/scratch_dir.h"

namespace tavimor::testing {

class PaneTest : public ::testing::Test {
 protected:
  PaneTest() {
    AppState start;
    start.ExeBaseName = "tavimor";
    start.SettingsDirectory = dir.path() + "/";
    start.SettingsPath = dir.file("tavimor.ini");
    form = std::make_unique<TMainForm>(start);
    form->setMessageBoxFunction(
        [this](const std::string& text, const std::string& caption, MsgButtons, MsgIcon, MsgAnswer defaultButton) {
          messages.push_back(caption + ": " + text);
          return defaultButton;
        });
    form->setDialogFunction([this](QDialog& dialog) {
      dialogs.push_back(dialog.objectName().toStdString());
      return 0;  // cancelled
    });
    form->resize(800, 600);
    form->show();
    // kStepStartUp reads the (missing) settings file, so panes are multi-document
    // children, and loads the kind icons; kStepBindLibraryAccess finds no library access and stops there.
    settle();
    controller().state.SettingsPath = dir.file("tavimor.ini");
  }

  // Panes closed and the window hidden first, as the program does before the main window
  // goes: destroying a visible main window would still signal it while it is torn down.
  ~PaneTest() override {
    form->closeClassesPane();
    form->closeSelectApplicationPane();
    settle();
    form->hide();
    settle();
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  TController& controller() { return form->controller(); }

  // Delivers the posted events (the panes' own steps, deferred deletions).
  static void settle() {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
    }
  }

  ScratchDir dir;
  std::unique_ptr<TMainForm> form;
  std::vector<std::string> messages;
  std::vector<std::string> dialogs;  // the modal dialogs opened, by object name
};

}  // namespace tavimor::testing
