#include "browser/start_steps.h"

#include <memory>

#include "browser/application_load.h"
#include "browser/application_selection.h"
#include "browser/class_selection.h"
#include "browser/controller.h"
#include "browser/step_dispatcher.h"
#include "pbaccess/ole_access.h"

namespace tavimor {

bool bindLibraryAccess(TController& controller) {
  // The old access goes first: it owns the entry records the controller may still refer to.
  controller.Orca.reset();
  controller.Orca =
      std::make_unique<TOrca>(controller.libraryAccessContext(), PathResolver{},
                              [](const LibraryAccessContext& context) { return std::make_unique<OleAccess>(context); });
  return controller.Orca->OpenLibraryAccess();
}

void connectStartSteps(StepDispatcher& dispatcher) {
  dispatcher.OpenLibraryAccess = bindLibraryAccess;
  connectApplicationSelection(dispatcher);
  dispatcher.LoadApplication = LoadApplication;
  dispatcher.SelectClass = [](TController& controller, const std::string& name) { SelectClass(controller, name); };
  dispatcher.ReselectClass = ReselectClass;
  dispatcher.StepAncestry = StepAncestry;
}

}  // namespace tavimor
