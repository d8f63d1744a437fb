#include "browser/operation.h"

#include "browser/controller.h"
#include "browser/step_dispatcher.h"
#include "pbaccess/library_orca.h"

namespace tavimor {

void setBusy(TController& controller, bool busy) {
  BrowserHost& host = controller.host();
  controller.state.Busy = busy;
  host.setCommandEnabled(kCancelMenuItem, busy);
  host.setCommandEnabled(kCancelButton, busy);
  host.busyChanged(busy);
  // The libraries an operation read stay open while it runs; they are let go at its end, so
  // that nothing holds them between operations and the next one reads them as they are then.
  if (!busy && controller.Orca) controller.Orca->CloseLibraryFiles();
  // A target or workspace asked for while the operation ran is opened now.
  const AppState& state = controller.state;
  if (!busy && !state.PendingTargetFile.empty() && !state.ClosePending) host.postStep(kStepOpenPendingTarget);
}

void BeginOperation(TController& controller) {
  setBusy(controller, true);
  controller.state.CancelRequested = false;
}

void EndOperation(TController& controller) {
  setBusy(controller, false);
  controller.state.CancelRequested = false;
  controller.host().pumpMessages();
}

void CancelOperation(TController& controller) {
  EndOperation(controller);
  BrowserHost& host = controller.host();
  host.setHint("Operation Cancelled");
  if (controller.state.ClosePending) {
    controller.state.Busy = false;
    host.postStep(kStepCloseMainWindow);
  } else {
    host.pumpMessages();
  }
}

}  // namespace tavimor
