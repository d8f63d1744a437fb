#include "panes/pane_tree.h"

#include "panes/pane_base.h"

namespace tavimor {

void RefusingSelectionModel::setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) {
  if (refuse_()) return;
  QItemSelectionModel::setCurrentIndex(index, command);
}

void RefusingSelectionModel::select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) {
  if (refuse_()) return;
  QItemSelectionModel::select(index, command);
}

void RefusingSelectionModel::select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) {
  if (refuse_()) return;
  QItemSelectionModel::select(selection, command);
}

void RefusingSelectionModel::clearCurrentIndex() {
  if (refuse_()) return;
  QItemSelectionModel::clearCurrentIndex();
}

QTreeView* newPaneTree(QWidget* pane, QAbstractItemModel* model, int indentation, std::function<bool()> refuse) {
  auto* tree = new QTreeView(pane);
  tree->setObjectName(QStringLiteral("TreeView1"));
  tree->setHeaderHidden(true);
  tree->setModel(model);
  tree->setIndentation(indentation);
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  tree->setIconSize(QSize(16, 15));
  TwSheet::keepSelectionVisible(tree);
  // The view's own selection model goes with the one that replaces it.
  QItemSelectionModel* own = tree->selectionModel();
  tree->setSelectionModel(new RefusingSelectionModel(model, std::move(refuse), tree));
  delete own;
  return tree;
}

}  // namespace tavimor
