#include "panes/search_hit_delegate.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

namespace tavimor {
namespace {

// The text in runs, every other one a match: plain, match, plain, ..., the first and the
// last possibly empty.
QStringList runsOf(const QString& text, const QModelIndex& index) {
  QStringList runs;
  int done = 0;
  const int size = static_cast<int>(text.size());
  for (const QVariant& value : index.data(SearchHitDelegate::kMatchRole).toList()) {
    const QPoint match = value.toPoint();
    const int start = std::clamp(match.x(), done, size);
    const int length = std::clamp(match.y(), 0, size - start);
    runs << text.mid(done, start - done) << text.mid(start, length);
    done = start + length;
  }
  runs << text.mid(done);
  return runs;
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
  const QStringList runs = runsOf(item.text, index);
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
  for (int i = 0; i < runs.size(); ++i) {
    const bool match = i % 2 == 1;
    draw(runs[i], match ? bold : item.font, match);
  }
  painter->restore();
}

QSize SearchHitDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  if (!index.data(kMatchRole).isValid()) return size;
  const QStringList runs = runsOf(index.data(Qt::DisplayRole).toString(), index);
  const QFontMetrics plain(option.font);
  const QFontMetrics bold(boldOf(option.font));
  for (int i = 1; i < runs.size(); i += 2)
    size.rwidth() += bold.horizontalAdvance(runs[i]) - plain.horizontalAdvance(runs[i]);
  size.rwidth() += 4;
  return size;
}

}  // namespace tavimor
