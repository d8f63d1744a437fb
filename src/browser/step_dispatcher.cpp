#include "browser/step_dispatcher.h"

#include "browser/controller.h"
#include "browser/memo_commands.h"
#include "model/kind_table.h"
#include "platform/command_names.h"

namespace tavimor {

namespace {
// The window-arrangement commands, which only make sense for multi-document panes.
constexpr const char* kArrangementCommands[] = {command::TileHorizontal1, command::TileVertical1, command::Layer1,
                                                command::Cascade1};
}  // namespace

void setArrangementCommandsEnabled(BrowserHost& host, bool enabled) {
  for (const char* name : kArrangementCommands) host.setCommandEnabled(name, enabled);
}

void StepDispatcher::runStep(int n) {
  switch (n) {
    case kStepStartUp: startUp(); break;
    case kStepBindLibraryAccess: bindLibraryAccess(); break;
    case kStepSelectApplication: selectApplication(); break;
    case kStepLoadApplication:
      if (LoadApplication) LoadApplication(controller_);
      break;
    case kStepCloseMainWindow: controller_.host().closeMainWindow(); break;
    case kStepCurrentPaneToFront:
      if (!controller_.settings.MdiPanes) controller_.host().bringCurrentPaneToFront();
      break;
    case kStepOpenPendingTarget: openPendingTarget(); break;
    default: break;
  }
}

void StepDispatcher::startUp() {
  BrowserHost& host = controller_.host();
  AppState& state = controller_.state;
  host.startUpMainWindow();
  state.FirstSelection = true;
  state.PreviewRequested = false;
  if (LoadSettings) LoadSettings(controller_);
  host.applyToolbarStyle(controller_.settings.FlatToolbar);
  host.rebuildRecentMenu(controller_.RecentClasses);
  if (!controller_.settings.MdiPanes) setArrangementCommandsEnabled(host, false);
  loadKindIcons();
  host.postStep(kStepBindLibraryAccess);
}

// Image index equals kind code: every code adds its own image even where several share a
// picture. A picture that cannot be loaded beeps and adds nothing, and loading goes on.
void StepDispatcher::loadKindIcons() {
  BrowserHost& host = controller_.host();
  for (int kind = 0; kind < kKindCount; ++kind) {
    if (!host.addKindIcon(kind, kindInfo(static_cast<ObjectKind>(kind)).iconName)) host.beep();
  }
}

void StepDispatcher::bindLibraryAccess() {
  AppState& state = controller_.state;
  state.LibraryAccessReady = OpenLibraryAccess ? OpenLibraryAccess(controller_) : false;
  if (!state.LibraryAccessReady) return;  // the library access has told the user why
  controller_.ShowStatus("Ready");
  controller_.host().pumpMessages();
  controller_.host().postStep(kStepSelectApplication);
}

void StepDispatcher::selectApplication() {
  // Closing the panes and choosing again would free the model a running operation uses.
  if (controller_.state.Busy) return;
  BrowserHost& host = controller_.host();
  if (host.classesPaneExists()) {
    host.closeClassesPane();  // closes the other panes too
    host.pumpMessages();
  }
  // Asked again after the pump: pumping may have opened or closed windows.
  if (host.selectApplicationPaneOpen()) return;
  if (BeginApplicationSelection) BeginApplicationSelection(controller_, controller_.state.FirstSelection);
}

// Like kStepSelectApplication, but the panes open now give way to the target or workspace
// asked for, once it is known to open. Until the library access is bound the start chain's own
// kStepSelectApplication takes the file.
void StepDispatcher::openPendingTarget() {
  AppState& state = controller_.state;
  auto waiting = [&] { return !state.PendingTargetFile.empty() && !state.Busy && state.LibraryAccessReady; };
  if (!waiting()) return;
  // A file that cannot be opened leaves the application loaded now as it is.
  if (VerifyTargetFile && !VerifyTargetFile(controller_, state.PendingTargetFile)) {
    state.PendingTargetFile.clear();
    return;
  }
  BrowserHost& host = controller_.host();
  if (host.classesPaneExists()) {
    host.closeClassesPane();
    host.pumpMessages();
  }
  if (host.selectApplicationPaneOpen()) {
    host.closeSelectApplicationPane();
    host.pumpMessages();
  }
  // Asked again after the pumps, which may have started an operation or taken the file.
  if (waiting() && BeginApplicationSelection) BeginApplicationSelection(controller_, state.FirstSelection);
}

bool StepDispatcher::queryClose() {
  AppState& state = controller_.state;
  BrowserHost& host = controller_.host();
  if (state.Busy) {
    state.ClosePending = true;
    state.CancelRequested = true;
    return false;
  }
  state.ClosePending = false;
  if (controller_.settings.ConfirmExit &&
      host.messageBox("Do you wish to exit Tavimor?", "Exit Confirmation", MsgButtons::YesNo, MsgIcon::Question,
                      MsgAnswer::Yes) != MsgAnswer::Yes) {
    return false;
  }
  if (host.selectApplicationPaneOpen()) host.closeSelectApplicationPane();
  return true;
}

void StepDispatcher::selectApplicationCommand() {
  if (controller_.state.Busy) return;
  controller_.host().postStep(kStepSelectApplication);
}

void StepDispatcher::openTargetCommand(const std::string& path) {
  if (path.empty()) return;
  controller_.state.PendingTargetFile = path;
  controller_.host().postStep(kStepOpenPendingTarget);
}

void StepDispatcher::refreshApplicationCommand() {
  if (controller_.state.Busy) return;
  if (RefreshApplication) RefreshApplication(controller_);
}

void StepDispatcher::preferencesCommand() {
  if (controller_.state.Busy) return;
  controller_.host().openPreferencesDialog();
  controller_.host().postStep(kStepCurrentPaneToFront);
}

void StepDispatcher::recentClassCommand(const std::string& className) {
  if (!controller_.host().classesPaneExists()) return;
  if (SelectClass) SelectClass(controller_, className);
}

void StepDispatcher::resetRecentClasses() { controller_.RecentClasses.clear(); }

void StepDispatcher::cancelCommand() { controller_.state.CancelRequested = true; }

bool StepDispatcher::toggleDisplay(bool Settings::*setting) {
  bool& value = controller_.settings.*setting;
  value = !value;
  if (ReselectClass) ReselectClass(controller_);
  return value;
}

void StepDispatcher::stepAncestryCommand(HistoryDirection direction) {
  if (StepAncestry) StepAncestry(controller_, direction);
  controller_.host().postStep(kStepCurrentPaneToFront);
}

void StepDispatcher::jumpToClassCommand(const MemoText* focusedMemo, const std::string* scriptClassName) {
  if (controller_.state.Busy || !SelectClass) return;
  std::string name = focusedMemo ? WordAtCaret(*focusedMemo) : std::string();
  if (name.empty() && scriptClassName && !scriptClassName->empty() &&
      *scriptClassName != controller_.state.CurrentClassName) {
    name = *scriptClassName;
  }
  if (!name.empty()) SelectClass(controller_, name);
}

}  // namespace tavimor
