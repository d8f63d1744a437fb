#pragma once
// TwSelapp: the Select Application pane. One owner-drawn list of the applications of
// PB.INI (application, then its library and application at a fixed column), filled once
// the pane is on screen; a double-click or Enter opens the selected application and closes
// the pane. What is listed, preselected and opened is decided by the core
// (pbaccess/select_app_items.h).

#include <QListWidget>
#include <QStyledItemDelegate>
#include <vector>

#include "panes/pane_base.h"
#include "pbaccess/select_app_items.h"

namespace tavimor {

// Paints an item in two columns: its name (the display text) 2 pixels from the left, its
// path (kPathRole) at 180 pixels; every row has the same height.
class SelectAppItemDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  static constexpr int kPathRole = Qt::UserRole;

  explicit SelectAppItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

  void setItemHeight(int height) { itemHeight_ = height; }
  int itemHeight() const { return itemHeight_; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  int itemHeight_ = 16;
};

class TwSelapp : public TwSheet {
  Q_OBJECT

 public:
  // Creates the pane (caption "Select Application"); it fills itself on its own posted step.
  explicit TwSelapp(PaneHost& host);

  QListWidget* list() const { return ListBox1; }
  int itemHeight() const { return delegate_->itemHeight(); }

  // Filling (on the pane's own step): the items of PB.INI and the preselection.
  void fillList();
  // Double-click or Enter: opens the selected item's application and closes the pane.
  void ListBox1DblClick();
  // A new font keeps the rows one line of it high.
  void applyPaneFont(const QFont& font, bool followsDefault) override;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void applyItemHeight(int pointSize);

  QListWidget* ListBox1 = nullptr;
  SelectAppItemDelegate* delegate_ = nullptr;
  std::vector<SelectAppItem> items_;  // the core's item of each row
};

}  // namespace tavimor
