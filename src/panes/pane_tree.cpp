#include "panes/pane_tree.h"

#include <QPalette>
#include <QVBoxLayout>

#include "panes/usheet.h"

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

void keepSelectionVisible(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Active, QPalette::HighlightedText));
  widget->setPalette(palette);
}

QTreeWidget* createPaneTree(QWidget& pane, const bool& busy) {
  auto* tree = new QTreeWidget(&pane);
  tree->setObjectName(QStringLiteral("TreeView1"));
  tree->setHeaderHidden(true);
  tree->setColumnCount(1);
  tree->setIndentation(19);
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  tree->setIconSize(QSize(16, 15));
  keepSelectionVisible(tree);
  // The view owns the selection model it replaces.
  tree->setSelectionModel(new RefusingSelectionModel(
      tree->model(), [&busy] { return busy; }, tree));

  auto* layout = new QVBoxLayout(&pane);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tree);

  tree->setContextMenuPolicy(Qt::CustomContextMenu);
  TwSheet::keepSelectionOnRightClick(tree);
  return tree;
}

}  // namespace tavimor
