#include "browser/browse_commands.h"

#include "browser/controller.h"
#include "platform/command_names.h"

namespace tavimor {

namespace {

constexpr const char* kBrowseCommands[] = {
    command::Print1,
    command::Print2,
    command::PrintPreview1,
    command::PrintPreview2,
    command::tbPrintBtn,
    command::tbPrintPreviewBtn,
    command::FindaClass1,
    command::FindaClass2,
    command::tbFindBtn,
    command::FindInApplication1,
    command::FindReferences1,
    command::ShowOverrides1,
    command::UnusedCode1,
    command::ZoomPane1,
    command::ZoomPane2,
    command::tbAncestorEventsBtn,
    command::tbAncestorFunctionsBtn,
    command::tbAncestorVariablesBtn,
    command::tbShowArgumentsBtn,
    command::JumptoPBObject1,
    command::tbJumptoPBObjectBtn,
    command::DataWindows1,
    command::tbDataWindowsBtn,
};

// Off only when the pane closes; the history and list commands come on with a selection.
constexpr const char* kClosedOffCommands[] = {
    command::Ancestor1,   command::Ancestor2,       command::tbAncestorBtn, command::Descendent1,
    command::Descendent2, command::tbDescendentBtn, command::LibraryList1,  command::DuplicatesList1,
};

// Closes the information window when open; its setting records whether it was. The
// setting is written last: destroying the window clears it.
void closeAndRemember(BrowserHost& host, BrowserHost::InfoWindow window, bool& setting) {
  const bool wasOpen = host.infoWindowOpen(window);
  if (wasOpen) host.closeInfoWindow(window);
  setting = wasOpen;
}

}  // namespace

void EnableBrowseCommands(TController& controller, bool enable) {
  BrowserHost& host = controller.host();
  Settings& settings = controller.settings;

  for (const char* name : kBrowseCommands) host.setCommandEnabled(name, enable);
  host.setCommandChecked(command::tbAncestorEventsBtn, settings.AncestorEvents);
  host.setCommandChecked(command::tbAncestorFunctionsBtn, settings.AncestorFunctions);
  host.setCommandChecked(command::tbAncestorVariablesBtn, settings.AncestorVariables);
  host.setCommandChecked(command::tbShowArgumentsBtn, settings.ShowArguments);

  if (enable) {
    host.setCommandEnabled(command::ObjectInformation1, true);
    host.setCommandChecked(command::ObjectInformation1, settings.ObjectInformation);
    host.setCommandEnabled(command::LibraryList1, true);
    host.setCommandEnabled(command::DuplicatesList1, !controller.Duplicates.empty());
    return;
  }

  for (const char* name : kClosedOffCommands) host.setCommandEnabled(name, false);
  closeAndRemember(host, BrowserHost::InfoWindow::ObjectInformation, settings.ObjectInformation);
  closeAndRemember(host, BrowserHost::InfoWindow::LibraryList, settings.LibraryList);
  closeAndRemember(host, BrowserHost::InfoWindow::DuplicateObjectsList, settings.DuplicateObjectsList);
}

void OpenRememberedInfoWindows(TController& controller) {
  BrowserHost& host = controller.host();
  const Settings& settings = controller.settings;
  if (settings.ObjectInformation) host.openInfoWindow(BrowserHost::InfoWindow::ObjectInformation);
  if (settings.DuplicateObjectsList && !controller.Duplicates.empty())
    host.openInfoWindow(BrowserHost::InfoWindow::DuplicateObjectsList);
  if (settings.LibraryList) host.openInfoWindow(BrowserHost::InfoWindow::LibraryList);
}

}  // namespace tavimor
