#pragma once
// TwHierarchy: the Hierarchy pane. It shows the current class as a tree (the class, its
// events, functions and structures, its controls with their events) with the kind icons, so
// that new, extending, overriding and inherited events tell apart at a glance; selecting a
// node shows its script through the controller's SelectScript. The nodes and the node a
// locator names are decided by the core (browser/hierarchy_view.h, browser/object_locator.h).

#include <QTreeView>
#include <vector>

#include "browser/object_locator.h"
#include "browser/pane_views.h"
#include "panes/pane_base.h"
#include "panes/pane_tree_model.h"

namespace tavimor {

class TwHierarchy : public TwSheet, public HierarchyPaneView {
  Q_OBJECT

 public:
  // Creates the pane (caption "Hierarchy"), empty until the first ShowHierarchy.
  explicit TwHierarchy(PaneHost& host);
  ~TwHierarchy() override;

  // Fills the tree for the class, every node expanded, the first on top; none empties it.
  void ShowHierarchy(TpLibObject* object) override;
  // Selects the node the locator names and so shows its script; false when there is none.
  bool SelectHierarchyItem(const ObjectLocator& locator) override;

  // Shows the selected node's script and starts the Ancestor/Descendent history there.
  void ShowSelectedItem() override;
  void ActivationTick() override;
  void FormActivate() override;
  // The Hierarchy report: the pane's nodes and what each derives from.
  void PrintPane() override;

  QTreeView* tree() const { return TreeView1; }
  // The DataWindow object the selected node's control is declared with; empty when none.
  std::string selectedDataObject() const;
  SelectionTarget selectedTarget() const override;
  QAbstractItemView* rowView() const override;
  // One entry per node, in tree order.
  const std::vector<HierarchyNode>& nodeNames() const { return NodeNames; }
  // The tree node of a NodeNames position; invalid outside it.
  QModelIndex node(int index) const { return model_->indexAt(index); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void attachHandlers();
  void detachHandlers();
  void TreeView1Change(const QModelIndex& current);
  void TreeView1MouseDown(const QPoint& pos);
  int selectedIndex() const;

  PaneTreeModel* model_ = nullptr;
  QTreeView* TreeView1 = nullptr;
  std::vector<HierarchyNode> NodeNames;
  std::vector<std::string> hints_;  // per node: the DataWindow object its control names
  QMetaObject::Connection changeHandler_;
  bool activationAttached_ = false;
};

}  // namespace tavimor
