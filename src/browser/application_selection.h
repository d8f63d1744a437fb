#pragma once
// Choosing the application to browse: kStepSelectApplication, the Select Application pane's fill
// and choice, opening one application up to the point where the load takes over (kStepLoadApplication),
// and the Refresh Application command.
//
// While an operation runs (Busy), BeginApplicationSelection and RefreshApplication do
// nothing: both free the object model that the running load or parse is using, and both
// can be reached by the messages that operation pumps.

#include <string>
#include <vector>

#include "pbaccess/select_app_items.h"

namespace tavimor {

class StepDispatcher;
class TController;

// kStepSelectApplication: locates PB.INI, then opens the start-up application (only while firstSelection
// is true and StartUpOption is "last" or "current") or creates the Select Application pane.
// Clears the controller's FirstSelection. Targets and workspaces come first and need no
// PB.INI (target_selection.h): a PendingTargetFile is opened, "last" with a LastTarget opens
// that, and once one has been opened the pane offers its targets.
void BeginApplicationSelection(TController& controller, bool firstSelection);

// Reads the application's library list and, when every library exists, makes it current
// (kStepLoadApplication follows); otherwise posts kStepSelectApplication so that the user chooses again.
void OpenApplication(TController& controller, const std::string& name, const std::string& library);

// Whether the library (a Windows or a local path) exists.
bool libraryExists(const TController& controller, const std::string& library);

// True when every library of the list from position 1 on exists; at the first one missing
// asks the cleanup question and returns false.
bool VerifyLibraries(TController& controller, const std::string& name, const std::string& library,
                     const std::vector<std::string>& list);

// Makes the application current with the library list and posts kStepLoadApplication.
void SetCurrentApplication(TController& controller, const std::string& name, const std::vector<std::string>& list);

// Closes the Classes pane, discards the object model and posts kStepLoadApplication to load the current
// application again with the same libraries.
void RefreshApplication(TController& controller);

// Installs the two functions above as the dispatcher's hooks for kStepSelectApplication and Refresh.
void connectApplicationSelection(StepDispatcher& dispatcher);

// The position of the item of the last application browsed (AppName and AppLib of the
// settings file's "StartUp"), compared without regard to case; -1 when it is not listed.
int preselectedSelectAppItem(TController& controller, const std::vector<std::string>& items);

struct SelectAppFill {
  bool ok = false;  // false: PB.INI or its section is missing (already reported)
  std::vector<SelectAppItem> items;
  int selected = -1;  // the item to select and scroll to the top, or -1
};

// Fills the pane from PbIniPath, or from the TargetSource when there is one. When PB.INI has
// nothing to list, reports "PB.INI File Error" and opens the Preferences dialog; the pane
// then stays open and empty. Otherwise shows the status "Select Application".
SelectAppFill fillSelectApplication(TController& controller);

// The choice of an item (double-click or Enter): opens its application under the hourglass
// cursor. False when the item gives no application (nothing happened; the pane stays);
// true when the pane is to close. An empty item chooses nothing.
bool chooseSelectAppItem(TController& controller, const SelectAppItem& item);

}  // namespace tavimor
