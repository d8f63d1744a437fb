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

QTreeWidget* newPaneTree(QWidget* pane, int indentation, std::function<bool()> refuse) {
  auto* tree = new QTreeWidget(pane);
  tree->setObjectName(QStringLiteral("TreeView1"));
  tree->setHeaderHidden(true);
  tree->setColumnCount(1);
  tree->setIndentation(indentation);
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  tree->setIconSize(QSize(16, 15));
  TwSheet::keepSelectionVisible(tree);
  // The view owns the selection model it replaces.
  tree->setSelectionModel(new RefusingSelectionModel(tree->model(), std::move(refuse), tree));
  return tree;
}

}  // namespace tavimor
