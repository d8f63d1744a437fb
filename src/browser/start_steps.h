#pragma once
// The hooks of start steps 1 to 3: binding the library access, choosing an application and
// loading it, as the main window and the command-line tool both run them.

namespace tavimor {

class StepDispatcher;
class TController;

// Step 1's hook: replaces the library access by a new one and binds it; false (after a
// message) when that fails.
bool bindLibraryAccess(TController& controller);

// Sets the dispatcher's hooks of steps 1 to 3, of Refresh Application and of class selection.
void connectStartSteps(StepDispatcher& dispatcher);

}  // namespace tavimor
