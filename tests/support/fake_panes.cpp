#include "support/fake_panes.h"

namespace tavimor::testing {

void FakeHierarchyPane::ShowHierarchy(TpLibObject* object) {
  shown.push_back(object);
  selected = -1;
  nodes = hierarchyNodes(object, true);
}

bool FakeHierarchyPane::SelectHierarchyItem(const ObjectLocator& locator) {
  locators.push_back(locator);
  const int index = locateHierarchyNode(nodes, locator);
  if (index < 0) return false;
  selected = index;
  return true;
}

}  // namespace tavimor::testing
