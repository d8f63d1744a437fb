#pragma once
// The UI host of tavimor-cli: no windows. Posted steps wait in a queue and run in order
// through the step dispatcher once the step that posted them has returned; every message
// box is answered with its default button. Status texts, hints and message boxes are
// printed as they are shown, each on one line.

#include <cstdio>
#include <deque>
#include <string>

#include "browser/browser_host.h"
#include "browser/controller.h"
#include "browser/headless_panes.h"
#include "hierarchy/class_tree.h"

namespace tavimor {
class StepDispatcher;
}

namespace tavimor::cli {

class HeadlessHost : public BrowserHost {
 public:
  explicit HeadlessHost(std::FILE* out) : out_(out) {}

  MsgAnswer messageBox(const std::string& text, const std::string& caption, MsgButtons buttons, MsgIcon icon,
                       MsgAnswer defaultButton) override;
  void postStep(int step) override { steps_.push_back(step); }
  void setStatusCell(int cell, const std::string& text) override;
  void setHint(const std::string& text) override;

  bool classesPaneExists() override { return classesPaneOpen_; }
  void closeClassesPane() override { classesPaneOpen_ = false; }
  void createClassesPane() override { classesPaneOpen_ = true; }
  void fillClassTree(const std::string& hierarchyText) override;
  bool selectClassNode(const std::string& name) override;
  void closeMainWindow() override { mainWindowClosed_ = true; }

  // The panes handed to the controller, once set.
  HeadlessPanes* panes = nullptr;
  // The controller a selected node reports to, as the Classes tree's handler does; once set.
  TController* controller = nullptr;
  HierarchyPaneView* hierarchyPane() override { return panes ? &panes->hierarchy : nullptr; }
  ScriptPaneView* scriptPane() override { return panes ? &panes->script : nullptr; }

  // Runs the posted steps in order, those they post included, until none is left or the
  // main window has closed.
  void runSteps(StepDispatcher& dispatcher);

  // Whether a load filled the Classes pane, and the text it was filled with.
  bool classTreeFilled() const { return classTreeFilled_; }
  const std::string& classTree() const { return classTree_; }
  // The Classes pane's nodes as the last fill made them (empty before one).
  const ClassIndex& classIndex() const { return classIndex_; }

 private:
  void printLine(const std::string& text);

  std::FILE* out_;
  std::deque<int> steps_;
  bool classesPaneOpen_ = false;
  bool classTreeFilled_ = false;
  bool mainWindowClosed_ = false;
  std::string classTree_;
  ClassIndex classIndex_;
  int selectedNode_ = -1;  // the node of the Classes tree that is selected; -1 for none
};

// Gives standard error a block buffer, so that the status texts of a load or a search go out
// in a few writes rather than one each. Message boxes flush it (they must be seen when they
// come), and so does the end of the program. Called first thing in main.
void bufferStandardError();

// The browser without windows, as the commands that load an application use it: the host,
// the controller and the panes the host hands to it.
struct HeadlessBrowser {
  explicit HeadlessBrowser(std::FILE* out) : host(out), controller(host), panes(controller) {
    host.panes = &panes;
    host.controller = &controller;
  }
  HeadlessHost host;
  TController controller;
  HeadlessPanes panes;
};

}  // namespace tavimor::cli
