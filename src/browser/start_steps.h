#pragma once
// The hooks of the steps from kStepBindLibraryAccess to kStepLoadApplication: binding the library access, choosing an
// application and loading it, as the main window and the command-line tool both run them.

namespace tavimor {

class StepDispatcher;
class TController;

// kStepBindLibraryAccess's hook: replaces the library access by a new one and binds it; false (after a
// message) when that fails.
bool bindLibraryAccess(TController& controller);

// Sets the dispatcher's hooks of the steps from kStepBindLibraryAccess to kStepLoadApplication, of Refresh Application
// and of class selection.
void connectStartSteps(StepDispatcher& dispatcher);

}  // namespace tavimor
