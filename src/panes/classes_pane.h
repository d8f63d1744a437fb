#pragma once
// TwClasses: the Classes pane. It shows the class hierarchy of the loaded application as a
// tree with the kind icons (a class shows the icon of the built-in class it descends from),
// hands every selection to the controller's SelectClass (a root: an empty name), and owns the other panes: it
// creates them after it is on screen and closes them with itself. The tree's content and
// the node a selection lands on are decided by the core (analysis/class_tree.h).

#include <QTreeView>
#include <string>

#include "hierarchy/class_tree.h"
#include "panes/pane_base.h"
#include "panes/pane_tree.h"
#include "panes/pane_tree_model.h"

namespace tavimor {

class TwClasses : public TwSheet {
  Q_OBJECT

 public:
  // Creates the pane (caption "Classes"), switches the browsing commands on and posts its
  // own step, on which it creates the companion panes.
  explicit TwClasses(PaneHost& host);
  ~TwClasses() override;

  // Builds the tree from the class hierarchy text, every node expanded, the first on top.
  void FillTree(const std::string& text);
  // Selects and scrolls to the node of the class (a name not in the tree: the globals);
  // true when the class is in the tree.
  bool SelectNode(const std::string& name);

  // Raises the pane (and activates it as a multi-document child).
  void bringToFront();

  void CollapseAll() override;
  void ExpandAll() override;
  // The Classes report: the class tree as the pane shows it.
  void PrintPane() override;

  const tavimor::ClassIndex& classIndex() const { return ClassIndex; }
  QTreeView* tree() const { return TreeView1; }
  // The tree node of a ClassIndex position; invalid outside it.
  QModelIndex node(int index) const { return model_->indexAt(index); }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void connectTreeHandlers();
  void disconnectTreeHandlers();
  void TreeView1Change(const QModelIndex& current);
  void TreeView1MouseDown(const QPoint& pos);
  void CreateCompanionPanes();

  PaneTreeModel* model_ = nullptr;
  QTreeView* TreeView1 = nullptr;
  tavimor::ClassIndex ClassIndex;
  QMetaObject::Connection changeHandler_;
};

}  // namespace tavimor
