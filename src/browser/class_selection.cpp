#include "browser/class_selection.h"

#include <algorithm>

#include "browser/application_load.h"
#include "browser/controller.h"
#include "browser/entry_lookup.h"
#include "browser/inheritance_resolution.h"
#include "browser/object_locator.h"
#include "browser/pane_views.h"
#include "platform/text/names.h"

namespace tavimor {
namespace {

// Each pane is asked for at the moment it is used: the one found before a pump may be gone.
void showFunctions(BrowserHost& host, TpLibObject* object) {
  if (FunctionsPaneView* pane = host.functionsPane()) pane->ShowFunctions(object);
}
void showVariables(BrowserHost& host, TpLibObject* object) {
  if (VariablesPaneView* pane = host.variablesPane()) pane->ShowVariables(object);
}
void showHierarchy(BrowserHost& host, TpLibObject* object) {
  if (HierarchyPaneView* pane = host.hierarchyPane()) pane->ShowHierarchy(object);
}
bool selectHierarchyItem(BrowserHost& host, const ObjectLocator& locator) {
  HierarchyPaneView* pane = host.hierarchyPane();
  return pane && pane->SelectHierarchyItem(locator);
}
void showScript(BrowserHost& host, TpRoot* object) {
  if (ScriptPaneView* pane = host.scriptPane()) pane->ShowScript(object);
}

void enableCommands(BrowserHost& host, const char* const (&names)[3], bool enabled) {
  for (const char* name : names) host.setCommandEnabled(name, enabled);
}

// The shown entry has an ancestor counterpart to step to.
bool hasAncestor(const TpRoot* entry) { return entry && entry->Inherited && entry->AncestorLink; }

// The part of SelectClass for a name that is an entry of the application.
void selectEntryClass(TController& controller, const std::string& name) {
  BrowserHost& host = controller.host();
  AppState& state = controller.state;
  state.CurrentLibraryPath = ShowLibraryOf(controller, name);

  TpLibObject* object = FindClassObject(controller, name);
  ResolveClassAncestry(controller, *object);
  // Completing pumped messages, which may have replaced the model: look the class up again.
  // A cancelled completion has ended its operation; the class the user asked for is still
  // read, as a request of its own, unless the main window is closing.
  object = FindClassObject(controller, name);
  if (object && !state.ClosePending) EnsureParsed(controller, *object);
  object = FindClassObject(controller, name);
  state.CurrentClass = object;
  if (!object) return;

  showFunctions(host, object);
  showVariables(host, object);
  // Selecting the node asks for that node's class at once (a nested selection that may read
  // entries and pump), so the class is looked up again afterwards.
  const bool ownNode = host.selectClassNode(name);
  object = FindClassObject(controller, name);
  if (ownNode) {
    if (object) showHierarchy(host, object);
    showScript(host, nullptr);
  } else {
    // A global function or structure: shown among the globals.
    showHierarchy(host, controller.GlobalsObject);
    selectHierarchyItem(host, ObjectLocator::forClass(name));
  }
}

}  // namespace

void SelectClass(TController& controller, const std::string& requestedName) {
  BrowserHost& host = controller.host();
  AppState& state = controller.state;
  // A copy: the name may live in a list that selecting the class changes (the recent classes).
  const std::string name = requestedName;  // NOLINT(performance-unnecessary-copy-initialization)

  host.bringClassesPaneToFront();
  state.CurrentClassName = name;
  controller.CurrentScriptObject = nullptr;

  if (FindClassObject(controller, name)) {
    selectEntryClass(controller, name);
  } else if (!name.empty()) {
    // A name without an entry, such as a word picked by Jump to Class.
    host.selectClassNode(name);
    showHierarchy(host, controller.GlobalsObject);
    if (!selectHierarchyItem(host, ObjectLocator::forClass(name))) showScript(host, nullptr);
  } else {
    state.CurrentClass = nullptr;
    showFunctions(host, nullptr);
    showVariables(host, nullptr);
    showHierarchy(host, nullptr);
    showScript(host, nullptr);
    controller.ShowStatus("");
    controller.ShowObjectName("");
    controller.ShowLibraryName("");
  }

  if (host.objectInfoOpen()) host.showObjectInfo(name);
  BeginHistory(controller, nullptr);
}

void SelectScript(TController& controller, TpRoot* object, bool startHistory) {
  BrowserHost& host = controller.host();
  controller.CurrentScriptObject = object;
  const std::string& className = controller.state.CurrentClassName;
  if (className != "globals") {
    AddRecentClass(controller, className);
  } else if (object && object->Name != "globals") {
    // For the globals, the global function, structure or variable itself is what recurs.
    const std::string itemName = object->Name;
    AddRecentClass(controller, itemName);
    if (host.objectInfoOpen()) host.showObjectInfo(itemName);
  }
  showScript(host, object);
  if (startHistory) {
    BeginHistory(controller, nullptr);
    BeginHistory(controller, object);
  }
}

TpLibObject* FindClassObject(const TController& controller, std::string_view name) {
  return findEntryObject(controller.Entries, name);
}

void BeginHistory(TController& controller, TpRoot* object) {
  BrowserHost& host = controller.host();
  if (!object) {
    enableCommands(host, kAncestorCommands, false);
    enableCommands(host, kDescendentCommands, false);
    controller.ScriptHistory.clear();
    controller.HistoryPosition = 0;
    controller.HistoryDepth = 0;
    return;
  }
  auto& history = controller.ScriptHistory;
  if (history.size() <= static_cast<size_t>(controller.HistoryDepth))
    history.resize(static_cast<size_t>(controller.HistoryDepth) + 1, nullptr);
  history[controller.HistoryDepth] = object;
  enableCommands(host, kAncestorCommands, hasAncestor(object));
  enableCommands(host, kDescendentCommands, false);
}

void StepAncestry(TController& controller, HistoryDirection direction) {
  BrowserHost& host = controller.host();
  auto& history = controller.ScriptHistory;
  int& position = controller.HistoryPosition;
  int& depth = controller.HistoryDepth;
  if (history.empty()) {
    enableCommands(host, kAncestorCommands, false);
    enableCommands(host, kDescendentCommands, false);
    return;
  }

  if (direction == HistoryDirection::Ancestor) {
    if (position == depth) {
      TpRoot* ancestor = history[depth]->AncestorLink;
      // Reached only while Ancestor is enabled; an entry without an ancestor stays put.
      if (!ancestor) return;
      ++depth;
      position = depth;
      if (history.size() <= static_cast<size_t>(depth)) history.resize(static_cast<size_t>(depth) + 1, nullptr);
      history[depth] = ancestor;
    } else {
      ++position;
    }
    enableCommands(host, kAncestorCommands, hasAncestor(history[position]));
    enableCommands(host, kDescendentCommands, true);
  } else {
    if (position > 0) --position;
    enableCommands(host, kAncestorCommands, hasAncestor(history[position]));
    enableCommands(host, kDescendentCommands, position > 0);
  }
  SelectScript(controller, history[position], false);
}

std::string ShowLibraryOf(TController& controller, std::string_view name) {
  std::string library = controller.Libraries.empty() ? std::string() : controller.Libraries.front();
  const TpLibObject* object = FindClassObject(controller, name);
  if (!object) return library;
  controller.ShowObjectName(std::string(name));
  if (object->LibraryIndex >= 0 && static_cast<size_t>(object->LibraryIndex) < controller.Libraries.size())
    library = controller.Libraries[object->LibraryIndex];
  controller.ShowLibraryName(library);
  return library;
}

void AddRecentClass(TController& controller, const std::string& name) {
  // An empty name (no class selected) is no class to return to.
  if (name.empty()) return;
  auto& recent = controller.RecentClasses;
  auto found = std::find_if(recent.begin(), recent.end(), [&](const std::string& r) { return sameName(r, name); });
  if (found == recent.begin() && found != recent.end()) return;
  if (found != recent.end()) recent.erase(found);
  recent.insert(recent.begin(), name);
  if (recent.size() > kMaxRecentClasses) recent.resize(kMaxRecentClasses);
  controller.host().rebuildRecentMenu(recent);
}

void ReselectClass(TController& controller) {
  const std::string name = controller.state.CurrentClassName;
  SelectClass(controller, name);
}

}  // namespace tavimor
