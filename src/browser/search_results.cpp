#include "browser/search_results.h"

#include <set>

#include "browser/controller.h"
#include "browser/pane_views.h"
#include "browser/ucontrol_navigation.h"

namespace tavimor {

std::string searchResultsCaption(const std::vector<SearchHit>& hits) {
  std::set<std::string> classes;
  for (const SearchHit& hit : hits) classes.insert(hit.EntryName);
  return "Search Results : " + std::to_string(hits.size()) + (hits.size() == 1 ? " hit in " : " hits in ") +
         std::to_string(classes.size()) + (classes.size() == 1 ? " class" : " classes");
}

ObjectLocator hitItemLocator(const SearchHit& hit) {
  ObjectLocator locator = ObjectLocator::forClass(hit.EntryName);
  switch (hit.ItemKind) {
    case SourceItemKind::Event:
    case SourceItemKind::Function:
    case SourceItemKind::Structure:
      locator.Kind = ObjectLocator::kSelectItem;
      locator.ObjectName = hit.ControlName;
      locator.ItemName = hit.ItemName;
      break;
    case SourceItemKind::Control:
      locator.Kind = ObjectLocator::kSelectItem;
      locator.ItemName = hit.ControlName;
      break;
    case SourceItemKind::Class:
    case SourceItemKind::Variables: break;
  }
  return locator;
}

void OpenSearchHit(TController& controller, const SearchHit& hit) {
  if (controller.state.Busy) return;
  SelectClass(controller, hit.EntryName);
  const ObjectLocator locator = hitItemLocator(hit);
  if (locator.Kind == ObjectLocator::kSelectItem) {
    HierarchyPaneView* hierarchy = controller.host().hierarchyPane();
    if (!hierarchy || !hierarchy->SelectHierarchyItem(locator)) return;
  }
  // Text no script memo shows opens its class or item without moving the caret.
  if (!hit.InScript) return;
  if (ScriptPaneView* script = controller.host().scriptPane())
    script->selectScriptText(hit.Line, hit.Column - 1, hit.MatchLength);
}

}  // namespace tavimor
