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
#include <string_view>
#include <vector>

namespace tavimor {

// One line of the Select Application pane as the window draws it: the name in the first
// column, the rest (the library and application, or the target file) in the second.
struct SelectAppItem {
  std::string Name;
  std::string Path;
  // The item as one text, Name TAB Path: what the list sorts by and a choice is matched by.
  std::string text() const { return Name + "\t" + Path; }
  bool empty() const { return Name.empty() && Path.empty(); }
};

// The two columns of an item text: before the first TAB, and after it (none without a TAB).
SelectAppItem selectAppItemOf(std::string_view text);

// The item text of an application in its library (letter case as given).
std::string selectAppItemText(const std::string& application, const std::string& library);

// The items of the key names: every key beginning with "$" that holds a "(", application in
// lower case; sorted by item text as the list box sorts.
std::vector<std::string> selectAppItemsFromKeys(const std::vector<std::string>& keys);

struct ChosenApplication {
  std::string application;  // lower case
  std::string library;
};

// The application and library of an item; nothing for an empty or malformed item.
std::optional<ChosenApplication> applicationOfItem(const std::string& item);

}  // namespace tavimor
