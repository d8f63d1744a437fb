#pragma once
// What each start-chain step (WM_STEP) does, and the main-window commands that enter the
// core. The main window only posts the step and hands it here when it arrives; the
// command-line tool's host runs the same steps from its queue.
//
// The parts a step calls into that belong to other modules (the settings store, the
// library access, the application selection, the load pipeline, the class selection) are
// reached through the hooks below, which their owners set. A hook that is not set does
// nothing; OpenLibraryAccess unset counts as a failed bind, so the chain stops at kStepBindLibraryAccess.

#include <functional>
#include <string>

#include "browser/class_selection.h"

namespace tavimor {

class BrowserHost;
class MemoText;
class TController;
struct Settings;

// The step numbers of the start chain.
enum Step : int {
  kStepStartUp = 0,
  kStepBindLibraryAccess = 1,
  kStepSelectApplication = 2,
  kStepLoadApplication = 3,
  kStepCloseMainWindow = 4,
  kStepCurrentPaneToFront = 5,
  // Ours: opens the PendingTargetFile once no operation runs (posted again when one ends).
  kStepOpenPendingTarget = 6,
};

// Switches the window-arrangement commands (Tile, Layer, Cascade) on or off: they only
// work for multi-document panes.
void setArrangementCommandsEnabled(BrowserHost& host, bool enabled);

class StepDispatcher {
 public:
  explicit StepDispatcher(TController& controller) : controller_(controller) {}
  StepDispatcher(const StepDispatcher&) = delete;
  StepDispatcher& operator=(const StepDispatcher&) = delete;

  // Runs step n; any other number is ignored. Exceptions pass to the caller, which is the
  // boundary that reports them.
  void runStep(int n);

  // The close request of the main window: true when it may close now. While Busy the close
  // is deferred (ClosePending and CancelRequested set; the cancelled operation posts kStepCloseMainWindow).
  // Otherwise the request is answered here, so ClosePending is cleared: a later cancelled
  // operation must not close the window again after the user said No.
  bool queryClose();

  // Select Application: posts kStepSelectApplication. Refused while Busy, like Refresh Application.
  void selectApplicationCommand();
  // Open Target or Workspace, and a second copy's request: the file becomes the
  // PendingTargetFile, opened at once or, while an operation runs, when it has ended.
  void openTargetCommand(const std::string& path);
  void refreshApplicationCommand();
  // Preferences: the modal dialog, then kStepCurrentPaneToFront. Refused while Busy: saving may rebind the
  // library access and close the panes.
  void preferencesCommand();
  // A recent-classes item: selects the class when the Classes pane exists.
  void recentClassCommand(const std::string& className);
  // Reset MRU List, core side: the recent-classes list is emptied.
  void resetRecentClasses();
  // The Cancel command: the running operation stops at its next check.
  void cancelCommand();
  // A display toggle of the tool bar (AncestorEvents, AncestorVariables, AncestorFunctions,
  // ShowArguments): flips the setting in memory and shows the current class again.
  // Returns the new value.
  bool toggleDisplay(bool Settings::*setting);
  // Ancestor and Descendent: one step through the script history, then kStepCurrentPaneToFront is posted so
  // that the current pane comes back to the front after what the step showed.
  void stepAncestryCommand(HistoryDirection direction);
  // Jump to Class: selects the class named by the selection or the word at the caret of
  // `focusedMemo` (a memo of the Script pane or of the Object Information window that has
  // the focus, else null); without such a word, the class of the script shown
  // (`scriptClassName`, null without a Script pane) when it is not the current class.
  // Refused while Busy: a selection does not start inside another.
  void jumpToClassCommand(const MemoText* focusedMemo, const std::string* scriptClassName);

  // Hooks set by the modules that own these parts.
  std::function<void(TController&)> LoadSettings;       // settings store
  std::function<bool(TController&)> OpenLibraryAccess;  // frees and rebinds TOrca
  std::function<void(TController&, bool first)> BeginApplicationSelection;
  // Whether a file asked for can be opened; false after the box that says why.
  std::function<bool(TController&, const std::string&)> VerifyTargetFile;
  std::function<void(TController&)> LoadApplication;
  std::function<void(TController&)> RefreshApplication;
  std::function<void(TController&, const std::string&)> SelectClass;
  std::function<void(TController&)> ReselectClass;
  std::function<void(TController&, HistoryDirection)> StepAncestry;

 private:
  void startUp();
  void bindLibraryAccess();
  void selectApplication();
  void openPendingTarget();
  void loadKindIcons();

  TController& controller_;
};

}  // namespace tavimor
