#include "panes/pane_tree.h"

#include <QMouseEvent>
#include <utility>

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

// A click on a row that the bottom edge cuts scrolled the row into view while the button was
// still down (the view's own scrolling, and the selection's handler showing the node), so the
// press, which selects the row under the mouse once the current row has been set and its
// handler has run, the release and any move with the button down took the highlight to the
// row now there, away from the class the click selected. So the tree does not scroll while a
// button is down or a press is being handled (the handler may pump the release meanwhile): a
// scroll asked for then is made afterwards. A move with the button down selects nothing:
// these trees have no drag selection.
class PaneTreeView : public QTreeView {
 public:
  using QTreeView::QTreeView;

  void scrollTo(const QModelIndex& index, ScrollHint hint) override {
    if (buttonDown_ || inPress_) {
      scrollAsked_ = true;
      return;
    }
    QTreeView::scrollTo(index, hint);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    handlePress([&] { QTreeView::mousePressEvent(event); });
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    handlePress([&] { QTreeView::mouseDoubleClickEvent(event); });
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (event->buttons() == Qt::NoButton) QTreeView::mouseMoveEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    QTreeView::mouseReleaseEvent(event);
    buttonDown_ = false;
    if (!inPress_) scrollIfAsked();
  }

 private:
  template <typename Press>
  void handlePress(Press press) {
    buttonDown_ = true;
    inPress_ = true;
    press();
    inPress_ = false;
    if (!buttonDown_) scrollIfAsked();  // released while the press was handled
  }
  void scrollIfAsked() {
    if (std::exchange(scrollAsked_, false) && currentIndex().isValid()) scrollTo(currentIndex(), EnsureVisible);
  }

  bool buttonDown_ = false;
  bool inPress_ = false;
  bool scrollAsked_ = false;
};

}  // namespace

QTreeView* newPaneTree(QWidget* pane, QAbstractItemModel* model, int indentation, std::function<bool()> refuse) {
  auto* tree = new PaneTreeView(pane);
  tree->setObjectName(QStringLiteral("TreeView1"));
  tree->setHeaderHidden(true);
  tree->setModel(model);
  tree->setIndentation(indentation);
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  tree->setIconSize(QSize(16, 15));
  // Every row is an icon and a line of the pane's font: the view measures one row, not each
  // of the thousands a large application has.
  tree->setUniformRowHeights(true);
  TwSheet::keepSelectionVisible(tree);
  // The view's own selection model goes with the one that replaces it.
  QItemSelectionModel* own = tree->selectionModel();
  tree->setSelectionModel(new RefusingSelectionModel(model, std::move(refuse), tree));
  delete own;
  return tree;
}

}  // namespace tavimor
