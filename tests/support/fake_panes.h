#pragma once
// Browser panes for tests: each records what the controller asks it to show. The Hierarchy
// pane lists the nodes the real pane shows (hierarchyNodes, ancestor events included) and
// selects through locateHierarchyNode.

#include <array>
#include <string>
#include <vector>

#include "browser/object_locator.h"
#include "browser/pane_views.h"

namespace tavimor::testing {

class FakeFunctionsPane : public FunctionsPaneView {
 public:
  void ShowFunctions(TpLibObject* object) override { shown.push_back(object); }
  std::vector<TpLibObject*> shown;
};

class FakeVariablesPane : public VariablesPaneView {
 public:
  void ShowVariables(TpLibObject* object) override { shown.push_back(object); }
  std::vector<TpLibObject*> shown;
};

class FakeHierarchyPane : public HierarchyPaneView {
 public:
  void ShowHierarchy(TpLibObject* object) override;
  bool SelectHierarchyItem(const ObjectLocator& locator) override;

  std::vector<TpLibObject*> shown;
  std::vector<ObjectLocator> locators;  // every SelectHierarchyItem request
  std::vector<HierarchyNode> nodes;     // of the object shown last
  int selected = -1;                    // node index selected last, -1 for none
};

class FakeScriptPane : public ScriptPaneView {
 public:
  void ShowScript(TpRoot* object) override { shown.push_back(object); }
  void selectScriptText(int line, int column, int length) override { selections.push_back({line, column, length}); }
  std::vector<TpRoot*> shown;
  std::vector<std::array<int, 3>> selections;  // line, column, length of every selectScriptText
};

// The four panes with whether each exists; a host hands out those that do.
struct FakePanes {
  FakeFunctionsPane functions;
  FakeVariablesPane variables;
  FakeHierarchyPane hierarchy;
  FakeScriptPane script;
  bool functionsOpen = true;
  bool variablesOpen = true;
  bool hierarchyOpen = true;
  bool scriptOpen = true;

  FunctionsPaneView* functionsPane() { return functionsOpen ? &functions : nullptr; }
  VariablesPaneView* variablesPane() { return variablesOpen ? &variables : nullptr; }
  HierarchyPaneView* hierarchyPane() { return hierarchyOpen ? &hierarchy : nullptr; }
  ScriptPaneView* scriptPane() { return scriptOpen ? &script : nullptr; }
};

}  // namespace tavimor::testing
