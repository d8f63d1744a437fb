#pragma once
// What the Hierarchy pane shows of a class: the class itself at the root, below it its
// events, functions and structures, then its controls, each followed by its own events.
// Decided here so that the pane, tavimor-cli and the reports show the same tree.

#include <string>
#include <vector>

#include "model/kind_table.h"

namespace tavimor {

class TpLibObject;
class TpRoot;

// One node of the tree, in the order the nodes are added (the tree's top-to-bottom order).
struct HierarchyNode {
  std::string Name;          // the node text: the entity's Name
  int Depth = 0;             // 0 for the root, 1 for the class's items, 2 for a control's events
  ObjectKind Kind = 0;       // the node's image: the entity's Kind
  TpRoot* Entity = nullptr;  // the model entity the node shows
  int Parent = -1;           // index of the parent node, -1 for the root
};

// The nodes for the object (none for no object). Events that exist only in an ancestor
// (kind 17) are left out unless ancestorEvents, both the class's and its controls'.
std::vector<HierarchyNode> hierarchyNodes(TpLibObject* object, bool ancestorEvents);

}  // namespace tavimor
