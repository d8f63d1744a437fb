#pragma once
// The bracket around every long operation (the load, the completion of a class): Busy is
// set while it runs, the Cancel command is enabled, and the Cancel command only asks the
// operation to stop at its next check (CancelRequested).

#include "platform/command_names.h"

namespace tavimor {

class TController;

// The two names of the Cancel command: the File menu item and the tool button.
inline constexpr const char* kCancelMenuItem = command::Cancel1;
inline constexpr const char* kCancelButton = command::tbCancelBtn;

// Sets or clears Busy and enables or disables the Cancel command to match; CancelRequested
// is left alone. Clearing it lets go of the library files the operation kept open. Operations that nest inside another
// one (EnsureParsed) use it to put the previous state back.
void setBusy(TController& controller, bool busy);

// Busy := true, CancelRequested := false, Cancel enabled.
void BeginOperation(TController& controller);

// Busy := false, CancelRequested := false, Cancel disabled; then pending messages run.
void EndOperation(TController& controller);

// Ends the operation, shows "Operation Cancelled" as the main window's hint and either
// posts the deferred close of the main window (ClosePending) or lets pending messages run.
void CancelOperation(TController& controller);

}  // namespace tavimor
