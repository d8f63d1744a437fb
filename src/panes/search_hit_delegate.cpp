#include "panes/search_hit_delegate.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

namespace tavimor {
namespace {

struct Runs {
  QString before;
  QString match;
  QString after;
};

Runs runsOf(const QString& text, const QModelIndex& index) {
  const QPoint match = index.data(SearchHitDelegate::kMatchRole).toPoint();
  const int start = std::clamp(match.x(), 0, static_cast<int>(text.size()));
  const int length = std::clamp(match.y(), 0, static_cast<int>(text.size()) - start);
  return {text.left(start), text.mid(start, length), text.mid(start + length)};
}

QFont boldOf(QFont font) {
  font.setBold(true);
  return font;
}

}  // namespace

void SearchHitDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (!index.data(kMatchRole).isValid()) return QStyledItemDelegate::paint(painter, option, index);
  QStyleOptionViewItem item(option);
  initStyleOption(&item, index);
  const Runs runs = runsOf(item.text, index);
  item.text.clear();
  const QWidget* widget = item.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

  const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget).adjusted(2, 0, -2, 0);
  const bool selected = item.state & QStyle::State_Selected;
  const QPalette::ColorGroup group = item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
  const QColor textColour = item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
  QColor matchBackground = item.palette.color(group, QPalette::Highlight);
  matchBackground.setAlpha(selected ? 0 : 70);

  painter->save();
  painter->setClipRect(area);
  painter->setPen(textColour);
  const QFont bold = boldOf(item.font);
  int x = area.left();
  auto draw = [&](const QString& run, const QFont& font, bool emphasised) {
    if (run.isEmpty()) return;
    const int width = QFontMetrics(font).horizontalAdvance(run);
    const QRect box(x, area.top(), width, area.height());
    if (emphasised) painter->fillRect(box, matchBackground);
    painter->setFont(font);
    painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, run);
    x += width;
  };
  draw(runs.before, item.font, false);
  draw(runs.match, bold, true);
  draw(runs.after, item.font, false);
  painter->restore();
}

QSize SearchHitDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  if (!index.data(kMatchRole).isValid()) return size;
  const Runs runs = runsOf(index.data(Qt::DisplayRole).toString(), index);
  const int plain = QFontMetrics(option.font).horizontalAdvance(runs.match);
  size.rwidth() += QFontMetrics(boldOf(option.font)).horizontalAdvance(runs.match) - plain + 4;
  return size;
}

}  // namespace tavimor
