#include "panes/pane_tree.h"

#include <QEvent>
#include <QMouseEvent>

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

namespace {

// A click on a row that the bottom edge cuts scrolls the row into view while the button is
// still down (the view's own scrolling, and the selection's handler showing the node), and
// moving the mouse would then drag the highlight to the row now under it, away from the class
// the click selected. So the tree scrolls once the button is up, and a move with the button
// down selects nothing: these trees have no drag selection.
class ScrollAfterClick : public QObject {
 public:
  explicit ScrollAfterClick(QTreeView* tree) : QObject(tree), tree_(tree) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseMove) {
      return static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
    } else if (event->type() == QEvent::MouseButtonPress) {
      tree_->setAutoScroll(false);
    } else if (event->type() == QEvent::MouseButtonRelease) {
      tree_->setAutoScroll(true);
      if (tree_->currentIndex().isValid()) tree_->scrollTo(tree_->currentIndex());
    }
    return false;
  }

 private:
  QTreeView* tree_;
};

}  // namespace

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
  tree->viewport()->installEventFilter(new ScrollAfterClick(tree));
  // The view's own selection model goes with the one that replaces it.
  QItemSelectionModel* own = tree->selectionModel();
  tree->setSelectionModel(new RefusingSelectionModel(model, std::move(refuse), tree));
  delete own;
  return tree;
}

}  // namespace tavimor
