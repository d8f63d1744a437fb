#include "browser/info_window_commands.h"

#include "browser/class_selection.h"
#include "browser/controller.h"
#include "browser/object_info.h"
#include "platform/command_names.h"

namespace tavimor {
namespace {

using InfoWindow = BrowserHost::InfoWindow;

const char* commandOf(InfoWindow window) {
  switch (window) {
    case InfoWindow::ObjectInformation: return command::ObjectInformation1;
    case InfoWindow::LibraryList: return command::LibraryList1;
    case InfoWindow::DuplicateObjectsList: return command::DuplicatesList1;
  }
  return command::ObjectInformation1;
}

bool& settingOf(Settings& settings, InfoWindow window) {
  switch (window) {
    case InfoWindow::ObjectInformation: return settings.ObjectInformation;
    case InfoWindow::LibraryList: return settings.LibraryList;
    case InfoWindow::DuplicateObjectsList: return settings.DuplicateObjectsList;
  }
  return settings.ObjectInformation;
}

}  // namespace

void ToggleInfoWindow(TController& controller, InfoWindow window) {
  BrowserHost& host = controller.host();
  if (host.infoWindowOpen(window)) {
    host.closeInfoWindow(window);
    return;
  }
  host.openInfoWindow(window);
  if (window != InfoWindow::ObjectInformation) return;
  host.bringMainWindowToFront();
  host.showObjectInfo(objectInfoClassName(controller));
}

void InfoWindowCreated(TController& controller, InfoWindow window) {
  controller.host().setCommandChecked(commandOf(window), true);
  if (window == InfoWindow::ObjectInformation) controller.settings.ObjectInformation = true;
}

void InfoWindowDestroyed(TController& controller, InfoWindow window) {
  controller.host().setCommandChecked(commandOf(window), false);
  settingOf(controller.settings, window) = false;
}

bool findClassAvailable(const TController& controller) { return !controller.state.Busy; }

void FindClassChosen(TController& controller, const std::string& name) {
  if (name.empty() || !findClassAvailable(controller)) return;
  SelectClass(controller, name);
}

}  // namespace tavimor
