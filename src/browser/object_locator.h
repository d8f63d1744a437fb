#pragma once
// An item to select in the Hierarchy pane: a class node (kind 1) or an event or function of
// a class or of one of its controls (kind 2). Filled by the class selection and by the jump
// from the PowerBuilder painter; any other kind selects nothing.

#include <cstdint>
#include <string_view>
#include <vector>

#include "browser/hierarchy_view.h"

namespace tavimor {

struct ObjectLocator {
  static constexpr std::int32_t kSelectClass = 1;
  static constexpr std::int32_t kSelectItem = 2;

  std::int32_t Kind = 0;
  std::string ObjectType;  // the painter's type word; not used for the selection
  std::string ClassName;   // kind 1: the class
  std::string ObjectName;  // kind 2: the control owning the item, empty for the class itself
  std::string ItemName;    // kind 2: the event or function

  static ObjectLocator forClass(std::string_view className) {
    ObjectLocator locator;
    locator.Kind = kSelectClass;
    locator.ClassName = className;
    return locator;
  }
};

// The index of the node the locator names in the tree's nodes (top to bottom), or -1.
// Kind 1: the first node whose name equals the class name, letter case ignored. Kind 2 with
// an object name: the first node equal to the object name (case ignored); then, among that
// node's own children, the first whose name is exactly the item name, else the object's
// node. Kind 2 without an object name: the first node equal to the item name (case ignored).
int locateHierarchyNode(const std::vector<HierarchyNode>& nodes, const ObjectLocator& locator);

}  // namespace tavimor
