#pragma once
// TwFunctions: the Functions pane. A flat tree of the functions the current class can call
// (decided in the core, browser/functions_contents.h): one name's declarations together, the
// most remote first, each nearer one indented further, with the FUNC icon for the class's own
// and FUNCA for the others. Selecting a node shows the function's script; activating the pane
// shows the selected node's script a timer tick later unless a selection did so already.

#include <QTreeView>
#include <vector>

#include "browser/functions_contents.h"
#include "browser/pane_views.h"
#include "panes/pane_base.h"
#include "panes/pane_tree_model.h"

namespace tavimor {

class TwFunctions : public TwSheet, public FunctionsPaneView {
  Q_OBJECT

 public:
  // Creates the pane (caption "Functions") for the main window.
  explicit TwFunctions(PaneHost& host);

  // Fills the tree for the class; none empties it and leaves the pane inert until the next fill.
  void ShowFunctions(TpLibObject* object) override;
  void ShowSelectedItem() override;
  void ActivationTick() override;
  void FormActivate() override;
  // The Functions report: the functions the pane lists.
  void PrintPane() override;

  QTreeView* tree() const { return TreeView1; }
  // The function of a node, or null.
  TpFunction* functionOf(const QModelIndex& node) const;
  SelectionTarget selectedTarget() const override;
  QAbstractItemView* rowView() const override;

  int OwnGeneration = 0;
  std::vector<PaneFunctionEntry> PaneFunctionList;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void attachHandlers();
  void detachHandlers();
  void TreeView1Change();
  // The selected node; invalid when none is.
  QModelIndex selectedNode() const;

  std::vector<FunctionNode> nodes_;
  PaneTreeModel* model_ = nullptr;
  QTreeView* TreeView1 = nullptr;
  QMetaObject::Connection changeHandler_;
  bool activationAttached_ = false;
};

}  // namespace tavimor
