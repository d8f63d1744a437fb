#pragma once
// The user interface as the browser sees it: the UI host's services, plus the windows and
// panes the controller decides about. The core never calls a window directly, and never keeps
// a pane across pumpMessages(): pumping can close it, so it asks the host again after a pump.

#include <optional>
#include <string>
#include <vector>

#include "browser/shown_items.h"
#include "platform/ui_host.h"
#include "settings/settings.h"

namespace tavimor {

// The browser panes as the controller sees them (browser/pane_views.h).
class FunctionsPaneView;
class VariablesPaneView;
class HierarchyPaneView;
class ScriptPaneView;

class BrowserHost : public UiHost {
 public:
  // Rebuilds the recent-classes items of the File menu from the list, most recent first.
  virtual void rebuildRecentMenu(const std::vector<std::string>& recentClasses) {}

  // The progress of a load in percent, shown beside the status cells while it runs; a
  // negative value removes it.
  virtual void showProgress(int percent) {}

  // Called by the operation bracket when Busy is set or cleared, so that the commands that
  // are refused while Busy (Select Application, Refresh Application, Preferences) follow it.
  virtual void busyChanged(bool busy) {}

  // kStepStartUp, main-window side: handlers installed, the current pane cleared, the
  // window arrangement and menu counters reset.
  virtual void startUpMainWindow() {}
  // The tool bar is flat (buttons raised only under the mouse) when flat is true.
  virtual void applyToolbarStyle(bool flat) {}
  // Adds the kind icon of that name as image `kind` of the kind image list; false (and no
  // image added) when the picture cannot be loaded.
  virtual bool addKindIcon(int kind, const std::string& iconName) { return true; }

  // The windows the start chain and the close path decide about.
  virtual bool classesPaneExists() { return false; }
  virtual void closeClassesPane() {}
  virtual bool selectApplicationPaneOpen() { return false; }
  virtual void closeSelectApplicationPane() {}
  // Creates the Select Application pane; it fills itself from PB.INI once it is on screen.
  virtual void openSelectApplicationPane() {}
  // Opens the modal Preferences dialog (the Select Application pane does when PB.INI is missing).
  virtual void openPreferencesDialog() {}
  virtual void closeMainWindow() {}
  // Brings the pane activated last to the front, when there is one.
  virtual void bringCurrentPaneToFront() {}

  // The Classes pane of a load: created with the main window as owner, then filled from the
  // class hierarchy text (one class per line, CR LF ends, depth in leading TABs); the pane
  // opens the other panes itself. fillClassTree does nothing when the pane is gone.
  virtual void createClassesPane() {}
  virtual void fillClassTree(const std::string& hierarchyText) {}
  // SelectNode of the Classes pane: selects the class's node (a class not in the tree selects
  // the globals); true when the class is in the tree, false too when the pane is gone.
  virtual bool selectClassNode(const std::string& name) { return false; }
  // Brings the Classes pane to the front; nothing when it is gone.
  virtual void bringClassesPaneToFront() {}
  // The other browser panes that exist now, else null. Ask again after every pump.
  // The rows the panes show selected and the Script pane's caret, for Refresh Application;
  // showItemsAgain selects them again after the refreshed application has selected the class,
  // as far as the panes still have them.
  virtual ShownItems shownItems() { return {}; }
  virtual void showItemsAgain(const ShownItems& items) {}

  virtual FunctionsPaneView* functionsPane() { return nullptr; }
  virtual VariablesPaneView* variablesPane() { return nullptr; }
  virtual HierarchyPaneView* hierarchyPane() { return nullptr; }
  virtual ScriptPaneView* scriptPane() { return nullptr; }
  // Adds the panes' items to the main window's menu (panes that are not MDI children).
  virtual void addPaneMenuItems() {}
  // The Object Information window: whether it is open, and what it shows (the entry of
  // that name; an empty name shows nothing). showObjectInfo does nothing when it is closed.
  virtual bool objectInfoOpen() { return false; }
  virtual void showObjectInfo(const std::string& name) {}
  // The three information windows as a group (closing the Classes pane closes them and
  // remembers which were open): whether one is open, and closing (freeing) it.
  enum class InfoWindow { ObjectInformation, LibraryList, DuplicateObjectsList };
  virtual bool infoWindowOpen(InfoWindow window) { return false; }
  virtual void closeInfoWindow(InfoWindow window) {}

  // Fonts the Preferences dialog changes at once. paneFont: the placement-and-font record of
  // the open browser pane of that class ("TwClasses", ...), none when it is not open.
  virtual std::optional<PaneSettings> paneFont(const std::string& paneClass) { return std::nullopt; }
  // Gives the open pane of that class the font of `font`, and its record the font fields;
  // nothing when the pane is not open. `followsDefault` tells that it is the default font
  // given to a pane that follows it.
  virtual void applyPaneFont(const std::string& paneClass, const PaneSettings& font, bool followsDefault) {}
  // Gives the floating windows that are open (the information windows and the Select
  // Application pane) the new default font.
  virtual void applyDefaultFontToWindows(const FontRecord& font) {}
  // Creates the information window with the main window as owner (it fills itself);
  // nothing when it is open already.
  virtual void openInfoWindow(InfoWindow window) {}
  virtual void bringMainWindowToFront() {}
};

}  // namespace tavimor
