#include "integration/powerbuilder_commands.h"

#include "browser/class_selection.h"
#include "browser/controller.h"
#include "browser/pane_views.h"
#include "integration/painter_target.h"

namespace tavimor {
namespace {

// Whether the frame window of the configured PowerBuilder exists; says so in the status bar
// when it does not, so the command does not seem to do nothing.
bool powerBuilderRuns(TController& controller, WindowList& windows) {
  const std::optional<std::string> frameClass = frameWindowClass(controller.settings.PBVersion);
  if (frameClass && windows.findTopLevelWindow(*frameClass)) return true;
  controller.ShowStatus(kPowerBuilderNotRunningText);
  return false;
}

}  // namespace

void JumptoPBObject1Click(TController& controller, WindowList& windows) {
  // Selecting while an operation runs would free what it uses.
  if (controller.state.Busy) return;
  if (!powerBuilderRuns(controller, windows)) return;
  const ObjectLocator locator = ReadPainterTarget(controller.host(), windows, controller.settings.PBVersion);
  if (locator.Kind != ObjectLocator::kSelectClass && locator.Kind != ObjectLocator::kSelectItem) {
    controller.ShowStatus(kNoPainterText);
    return;
  }
  SelectClass(controller, locator.ClassName);
  if (locator.Kind != ObjectLocator::kSelectItem) return;
  // Asked for after the selection: selecting can pump, and pumping can close the pane.
  if (HierarchyPaneView* hierarchy = controller.host().hierarchyPane()) hierarchy->SelectHierarchyItem(locator);
}

void SwitchtoPowerBuilder1Click(TController& controller, WindowList& windows) {
  if (!powerBuilderRuns(controller, windows)) return;
  windows.activate(*windows.findTopLevelWindow(*frameWindowClass(controller.settings.PBVersion)));
}

}  // namespace tavimor
