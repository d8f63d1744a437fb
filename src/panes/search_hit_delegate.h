#pragma once
// Draws a hit's line text in the Search Results window with its match emphasised: bold on
// a highlighted background. The line text is the item's display text; the match is given as
// its start and length in that text (kMatchRole).

#include <QStyledItemDelegate>

namespace tavimor {

class SearchHitDelegate : public QStyledItemDelegate {
 public:
  static constexpr int kMatchRole = Qt::UserRole + 2;  // QPoint(start, length), in UTF-16 units

  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tavimor
