#include "browser/headless_panes.h"

#include "browser/class_selection.h"
#include "browser/controller.h"
#include "browser/object_locator.h"

namespace tavimor {

void HeadlessHierarchyPane::ShowHierarchy(TpLibObject* object) {
  nodes_ = hierarchyNodes(object, controller_.settings.AncestorEvents);
}

bool HeadlessHierarchyPane::SelectHierarchyItem(const ObjectLocator& locator) {
  const int index = locateHierarchyNode(nodes_, locator);
  if (index < 0) return false;
  selectNode(index);
  return true;
}

void HeadlessHierarchyPane::selectNode(int index) {
  if (index < 0 || static_cast<size_t>(index) >= nodes_.size()) return;
  SelectScript(controller_, nodes_[index].Entity, true);
}

void HeadlessScriptPane::ShowScript(TpRoot* object) {
  content_ = object ? ScriptPaneContent(controller_, *object) : ScriptContent{};
}

}  // namespace tavimor
