#include "browser/object_locator.h"

#include "platform/text/names.h"

namespace tavimor {
namespace {

int firstNamed(const std::vector<HierarchyNode>& nodes, std::string_view name) {
  for (size_t i = 0; i < nodes.size(); ++i)
    if (sameName(nodes[i].Name, name)) return static_cast<int>(i);
  return -1;
}

}  // namespace

int locateHierarchyNode(const std::vector<HierarchyNode>& nodes, const ObjectLocator& locator) {
  if (locator.Kind == ObjectLocator::kSelectClass) return firstNamed(nodes, locator.ClassName);
  if (locator.Kind != ObjectLocator::kSelectItem) return -1;
  if (locator.ObjectName.empty()) return firstNamed(nodes, locator.ItemName);

  const int owner = firstNamed(nodes, locator.ObjectName);
  if (owner < 0 || locator.ItemName.empty()) return owner;
  // Only the owner's own children count: a later control's event of that name is not the
  // owner's, and the caller then wants the owner itself.
  const int ownerDepth = nodes[owner].Depth;
  for (size_t i = owner + 1; i < nodes.size() && nodes[i].Depth > ownerDepth; ++i)
    if (nodes[i].Name == locator.ItemName) return static_cast<int>(i);
  return owner;
}

}  // namespace tavimor
