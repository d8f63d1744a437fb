#include "panes/variables_list.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <cstdlib>

namespace tavimor {
namespace {

constexpr QRgb kFuchsia = qRgb(255, 0, 255);
// The boundary is within reach of the mouse closer than this many pixels.
constexpr int kSplitReach = 3;

// Draws a row: the highlight when selected, the left text at 2 pixels, the name at the
// list's names column, fuchsia for a row of an ancestor or the globals, the focus frame.
class VariableRowDelegate : public QStyledItemDelegate {
 public:
  explicit VariableRowDelegate(VariablesListBox* list) : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QPalette& palette = option.palette;
    const bool selected = option.state & QStyle::State_Selected;
    // The selection looks the same whether or not the list has the focus.
    painter->fillRect(option.rect, palette.brush(QPalette::Active, selected ? QPalette::Highlight : QPalette::Base));
    QColor color = palette.color(QPalette::Active, QPalette::Text);
    if (selected)
      color = palette.color(QPalette::Active, QPalette::HighlightedText);
    else if (index.data(VariableRowsModel::DepthRole).toInt() != 0)
      color = QColor(kFuchsia);
    painter->save();
    painter->setPen(color);
    painter->setFont(option.font);
    const QRect& r = option.rect;
    const int names = r.left() + list_->namesColumn();
    constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    painter->drawText(QRect(r.left() + 2, r.top(), std::max(0, names - r.left() - 2), r.height()), flags,
                      index.data(VariableRowsModel::LeftTextRole).toString());
    painter->drawText(QRect(names, r.top(), std::max(0, r.right() - names + 1), r.height()), flags,
                      index.data(VariableRowsModel::RightTextRole).toString());
    painter->restore();
    if (option.state & QStyle::State_HasFocus) {
      QStyleOptionFocusRect focus;
      focus.QStyleOption::operator=(option);
      focus.backgroundColor = palette.color(selected ? QPalette::Highlight : QPalette::Base);
      list_->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, list_);
    }
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), list_->itemHeight()};
  }

 private:
  VariablesListBox* list_;
};

}  // namespace

void VariableRowsModel::setRows(std::vector<VariableRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int VariableRowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant VariableRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
  const VariableRow& row = rows_[index.row()];
  switch (role) {
    case Qt::DisplayRole: return QString::fromStdString(row.text());
    case LeftTextRole: return QString::fromStdString(row.LeftText);
    case RightTextRole: return QString::fromStdString(row.RightText);
    case DepthRole: return row.Depth;
    default: return {};
  }
}

VariablesListBox::VariablesListBox(QWidget* parent) : QListView(parent) {
  setObjectName(QStringLiteral("ListBox1"));
  model_ = new VariableRowsModel(this);
  setModel(model_);
  setItemDelegate(new VariableRowDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformItemSizes(true);
  setMouseTracking(true);
  connect(this, &QAbstractItemView::clicked, this, [this] { emit rowClicked(); });
}

TpVariable* VariablesListBox::selectedVariable() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  if (selected.isEmpty()) return nullptr;
  const int row = selected.front().row();
  return row < static_cast<int>(rows().size()) ? rows()[row].Variable : nullptr;
}

void VariablesListBox::setColumnSplit(int x) {
  ColumnSplit = x;
  namesColumn_ = x;
  viewport()->update();
}

void VariablesListBox::setItemHeight(int height) {
  itemHeight_ = height;
  // The delegate's size changed: the view lays its rows out again.
  doItemsLayout();
}

void VariablesListBox::mouseMoveEvent(QMouseEvent* event) {
  const int x = qRound(event->position().x());
  const bool nearSplit = std::abs(ColumnSplit - x) < kSplitReach;
  OverSplitter = !(event->buttons() & Qt::LeftButton) && nearSplit;
  if (OverSplitter || DraggingSplit)
    viewport()->setCursor(Qt::SplitHCursor);
  else
    viewport()->unsetCursor();
  if (DraggingSplit) {
    updateGuide(x);
    return;  // the selection stays where it is while the boundary moves
  }
  QListView::mouseMoveEvent(event);
}

void VariablesListBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && OverSplitter) {
    DraggingSplit = true;
    updateGuide(ColumnSplit);
    return;
  }
  QListView::mousePressEvent(event);
}

void VariablesListBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && DraggingSplit) {
    DraggingSplit = false;
    OverSplitter = false;
    setColumnSplit(ColumnSplit);
    return;
  }
  QListView::mouseReleaseEvent(event);
}

void VariablesListBox::keyPressEvent(QKeyEvent* event) {
  const QModelIndex before = currentIndex();
  QListView::keyPressEvent(event);
  if (currentIndex().isValid() && currentIndex() != before) emit rowClicked();
}

// The guide is repainted where it was and where it goes; the rows under it keep their names
// at the old boundary until the drag ends.
void VariablesListBox::updateGuide(int x) {
  const int height = viewport()->height();
  viewport()->update(QRect(ColumnSplit - 1, 0, 3, height));
  ColumnSplit = x;
  viewport()->update(QRect(ColumnSplit - 1, 0, 3, height));
}

void VariablesListBox::paintEvent(QPaintEvent* event) {
  QListView::paintEvent(event);
  if (!DraggingSplit) return;
  QPainter painter(viewport());
  painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
  painter.drawLine(ColumnSplit, 0, ColumnSplit, viewport()->height());
}

}  // namespace tavimor
