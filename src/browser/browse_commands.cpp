#include "browser/browse_commands.h"

#include "browser/controller.h"

namespace tavimor {

namespace {

constexpr const char* kBrowseCommands[] = {
    "Print1",
    "Print2",
    "PrintPreview1",
    "PrintPreview2",
    "tbPrintBtn",
    "tbPrintPreviewBtn",
    "FindaClass1",
    "FindaClass2",
    "tbFindBtn",
    "ZoomPane1",
    "ZoomPane2",
    "tbAncestorEventsBtn",
    "tbAncestorFunctionsBtn",
    "tbAncestorVariablesBtn",
    "tbShowArgumentsBtn",
    "JumptoPBObject1",
    "tbJumptoPBObjectBtn",
};

// Off only when the pane closes; the history and list commands come on with a selection.
constexpr const char* kClosedOffCommands[] = {
    "Ancestor1",   "Ancestor2",       "tbAncestorBtn", "Descendent1",
    "Descendent2", "tbDescendentBtn", "LibraryList1",  "DuplicatesList1",
};

// Closes the information window when open; its setting records whether it was.
void closeAndRemember(BrowserHost& host, BrowserHost::InfoWindow window, bool& wasOpen) {
  wasOpen = host.infoWindowOpen(window);
  if (wasOpen) host.closeInfoWindow(window);
}

}  // namespace

void EnableBrowseCommands(TController& controller, bool enable) {
  BrowserHost& host = controller.host();
  Settings& settings = controller.settings;

  for (const char* name : kBrowseCommands) host.setCommandEnabled(name, enable);
  host.setCommandChecked("tbAncestorEventsBtn", settings.AncestorEvents);
  host.setCommandChecked("tbAncestorFunctionsBtn", settings.AncestorFunctions);
  host.setCommandChecked("tbAncestorVariablesBtn", settings.AncestorVariables);
  host.setCommandChecked("tbShowArgumentsBtn", settings.ShowArguments);

  if (enable) {
    host.setCommandEnabled("ObjectInformation1", true);
    host.setCommandChecked("ObjectInformation1", settings.ObjectInformation);
    host.setCommandEnabled("LibraryList1", true);
    host.setCommandEnabled("DuplicatesList1", !controller.Duplicates.empty());
    return;
  }

  for (const char* name : kClosedOffCommands) host.setCommandEnabled(name, false);
  closeAndRemember(host, BrowserHost::InfoWindow::ObjectInformation, settings.ObjectInformation);
  closeAndRemember(host, BrowserHost::InfoWindow::LibraryList, settings.LibraryList);
  closeAndRemember(host, BrowserHost::InfoWindow::DuplicateObjectsList, settings.DuplicateObjectsList);
}

}  // namespace tavimor
