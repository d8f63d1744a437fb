#pragma once
// Draws a hit's line text in the Search Results and References windows with its matches
// emphasised: bold on a highlighted background. The line text is the item's display text;
// the matches are given as their starts and lengths in that text (kMatchRole).

#include <QStyledItemDelegate>

namespace tavimor {

class SearchHitDelegate : public QStyledItemDelegate {
 public:
  // A list of QPoint(start, length), in UTF-16 units, left to right.
  static constexpr int kMatchRole = Qt::UserRole + 2;

  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tavimor
