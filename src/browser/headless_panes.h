#pragma once
// Browser panes without windows (tavimor-cli, the benchmarks): what the windows would show,
// computed by the same core functions and kept to be printed or measured. A host hands them
// to the controller as the main window hands out its panes.

#include <vector>

#include "browser/hierarchy_view.h"
#include "browser/pane_views.h"
#include "browser/script_view.h"

namespace tavimor {

class TController;

class HeadlessHierarchyPane : public HierarchyPaneView {
 public:
  explicit HeadlessHierarchyPane(TController& controller) : controller_(controller) {}

  void ShowHierarchy(TpLibObject* object) override;
  // Selects the node the locator names, showing its script; false when there is none.
  bool SelectHierarchyItem(const ObjectLocator& locator) override;

  // Selects the node at `index` as a click does: its script is shown and the history starts.
  void selectNode(int index);
  const std::vector<HierarchyNode>& nodes() const { return nodes_; }

 private:
  TController& controller_;
  std::vector<HierarchyNode> nodes_;
};

class HeadlessScriptPane : public ScriptPaneView {
 public:
  explicit HeadlessScriptPane(TController& controller) : controller_(controller) {}

  void ShowScript(TpRoot* object) override;
  // What the two memos hold now (both empty after a show of nothing).
  const ScriptContent& content() const { return content_; }

 private:
  TController& controller_;
  ScriptContent content_;
};

struct HeadlessPanes {
  explicit HeadlessPanes(TController& controller) : hierarchy(controller), script(controller) {}

  HeadlessHierarchyPane hierarchy;
  HeadlessScriptPane script;
};

}  // namespace tavimor
