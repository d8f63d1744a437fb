#pragma once
// The logic of the Select Application pane: its items come from the "$" keys of PB.INI's
// section "Application", one per application, and a chosen item gives back the
// application and its library. The window only shows the items and reports the choice.
//
// An item is: application (lower case) + TAB + library + "(" + application + ")".
// A library path may itself hold "(" (C:\Program Files (x86)\...), an application name
// cannot, so the application is taken from the last "(".

#include <optional>
#include <string>
#include <vector>

namespace tavimor {

class TController;

// The item text of an application in its library (letter case as given).
std::string selectAppItemText(const std::string& application, const std::string& library);

// The items of the key names: every key beginning with "$" that holds a "(", application in
// lower case; sorted by item text as the list box sorts.
std::vector<std::string> selectAppItemsFromKeys(const std::vector<std::string>& keys);

// The position of the item of the last application browsed (AppName and AppLib of the
// settings file's "StartUp"), compared without regard to case; -1 when it is not listed.
int preselectedSelectAppItem(TController& controller, const std::vector<std::string>& items);

struct SelectAppFill {
  bool ok = false;               // false: PB.INI or its section is missing (already reported)
  std::vector<std::string> items;
  int selected = -1;             // the item to select and scroll to the top, or -1
};

// Fills the pane from PbIniPath. When there is nothing to list, reports "PB.INI File Error"
// and opens the Preferences dialog; the pane then stays open and empty. Otherwise shows the
// status "Select Application".
SelectAppFill FillSelectApplication(TController& controller);

struct ChosenApplication {
  std::string application;  // lower case
  std::string library;
};

// The application and library of an item; nothing for an empty or malformed item.
std::optional<ChosenApplication> applicationOfItem(const std::string& item);

// The choice of an item (double-click or Enter): opens its application under the hourglass
// cursor. False when the item gives no application (nothing happened; the pane stays);
// true when the pane is to close.
bool ChooseSelectAppItem(TController& controller, const std::string& item);

}  // namespace tavimor
