#include "browser/hierarchy_view.h"

#include "model/object_model.h"

namespace tavimor {
namespace {

int addNode(std::vector<HierarchyNode>& nodes, TpRoot& entity, int depth, int parent) {
  nodes.push_back({entity.Name, depth, entity.Kind, &entity, parent});
  return static_cast<int>(nodes.size()) - 1;
}

void addEvents(std::vector<HierarchyNode>& nodes, const TpObject& owner, int depth, int parent, bool ancestorEvents) {
  for (TpEvent* event : owner.Events)
    if (ancestorEvents || !event->AncestorOnly) addNode(nodes, *event, depth, parent);
}

}  // namespace

std::vector<HierarchyNode> hierarchyNodes(TpLibObject* object, bool ancestorEvents) {
  std::vector<HierarchyNode> nodes;
  if (!object) return nodes;
  const int root = addNode(nodes, *object, 0, -1);
  addEvents(nodes, *object, 1, root, ancestorEvents);
  for (TpFunction* function : object->Functions) addNode(nodes, *function, 1, root);
  for (TpStructure* structure : object->Structures) addNode(nodes, *structure, 1, root);
  for (TpControl* control : object->Controls) {
    const int node = addNode(nodes, *control, 1, root);
    addEvents(nodes, *control, 2, node, ancestorEvents);
  }
  return nodes;
}

}  // namespace tavimor
