#pragma once
// The tree of the tree panes (Classes, Hierarchy, ...): read-only, one column without a
// header, indent 19 pixels, room for the kind icons, the selection as visible when the tree
// loses the focus, and a selection that does not move at all while the controller is Busy.

#include <QItemSelectionModel>
#include <QTreeWidget>
#include <functional>

namespace tavimor {

// A selection model that refuses every change of the current item and the selection while
// `refuse` says so: the change never happens, so no handler sees it and nothing needs
// to be put back.
class RefusingSelectionModel : public QItemSelectionModel {
  Q_OBJECT

 public:
  RefusingSelectionModel(QAbstractItemModel* model, std::function<bool()> refuse, QObject* parent)
      : QItemSelectionModel(model, parent), refuse_(std::move(refuse)) {}

  void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
  void select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
  void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;
  void clearCurrentIndex() override;

 private:
  std::function<bool()> refuse_;
};

// Creates the tree ("TreeView1") filling the pane, its selection held while `busy` is true
// (the controller's Busy flag). A right mouse button never moves the selection; the tree
// asks for a context menu (customContextMenuRequested) instead.
QTreeWidget* createPaneTree(QWidget& pane, const bool& busy);

// The selection of the widget stays as visible when it loses the focus.
void keepSelectionVisible(QWidget* widget);

}  // namespace tavimor
