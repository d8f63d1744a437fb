#include "support/fake_panes.h"

#include "model/upbobj.h"

namespace tavimor::testing {

void FakeHierarchyPane::ShowHierarchy(TpLibObject* object) {
  shown.push_back(object);
  nodes.clear();
  selected = -1;
  if (!object) return;
  nodes.push_back({object->Name, 0});
  for (TpEvent* e : object->Events) nodes.push_back({e->Name, 1});
  for (TpFunction* f : object->Functions) nodes.push_back({f->Name, 1});
  for (TpStructure* s : object->Structures) nodes.push_back({s->Name, 1});
  for (TpControl* c : object->Controls) {
    nodes.push_back({c->Name, 1});
    for (TpEvent* e : c->Events) nodes.push_back({e->Name, 2});
  }
}

bool FakeHierarchyPane::SelectHierarchyItem(const ObjectLocator& locator) {
  locators.push_back(locator);
  const int index = locateHierarchyNode(nodes, locator);
  if (index < 0) return false;
  selected = index;
  return true;
}

}  // namespace tavimor::testing
