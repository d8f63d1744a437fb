#pragma once
// The read-only trees of the panes (Classes, Functions, Hierarchy): one column without a
// header, the kind icons, a single selection that stays visible without the focus and that
// does not move at all while a long operation runs.

#include <QItemSelectionModel>
#include <QTreeView>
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

// A new tree "TreeView1" of the pane over `model` with that indentation, whose selection is
// refused while `refuse` says so. Listen to tree->selectionModel() for the selection.
QTreeView* newPaneTree(QWidget* pane, QAbstractItemModel* model, int indentation, std::function<bool()> refuse);

}  // namespace tavimor
