#include "pbaccess/qt/select_application_pane.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "browser/application_selection.h"
#include "browser/controller.h"
#include "pbaccess/select_app_items.h"
#include "window/pane_host.h"
#include "window/step_event.h"

namespace tavimor {

namespace {
constexpr int kFirstColumn = 2;
constexpr int kSecondColumn = 180;
}  // namespace

void SelectAppItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  const bool selected = option.state & QStyle::State_Selected;
  const QPalette& palette = option.palette;
  painter->save();
  painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
  painter->setPen(selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text));
  painter->setFont(option.font);

  const QString first = index.data(Qt::DisplayRole).toString();
  const QString second = index.data(kPathRole).toString();
  const QRect& r = option.rect;
  painter->drawText(QRect(r.left() + kFirstColumn, r.top(), kSecondColumn - kFirstColumn, r.height()),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, first);
  painter->drawText(QRect(r.left() + kSecondColumn, r.top(), std::max(0, r.width() - kSecondColumn), r.height()),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, second);

  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.backgroundColor = selected ? palette.color(QPalette::Highlight) : palette.color(QPalette::Base);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
  }
  painter->restore();
}

QSize SelectAppItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  return QSize(QStyledItemDelegate::sizeHint(option, index).width(), itemHeight_);
}

TwSelapp::TwSelapp(PaneHost& host) : TwSheet(host, "TwSelapp") {
  setWindowTitle(QStringLiteral("Select Application"));

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox1->setUniformItemSizes(true);
  delegate_ = new SelectAppItemDelegate(ListBox1);
  ListBox1->setItemDelegate(delegate_);
  ListBox1->installEventFilter(this);
  ListBox1->viewport()->installEventFilter(this);
  attachPaneMenu(ListBox1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ListBox1);

  // Filled once on screen, from the pane's own step.
  QCoreApplication::postEvent(this, new StepEvent(0));
}

void TwSelapp::showEvent(QShowEvent* event) {
  TwSheet::showEvent(event);
  applyItemHeight(Placement.FontSize);
  // As a multi-document child the pane fills the pane area; as a window of its own it keeps
  // its stored placement.
  if (host().mdiPanes()) frameWidget().setGeometry(0, 0, host().paneAreaWidth(), host().paneAreaHeight());
}

void TwSelapp::applyItemHeight(int pointSize) {
  delegate_->setItemHeight(lineHeightFor(pointSize, host().controller().state.SmallFontsDisplay) + 2);
  ListBox1->doItemsLayout();
}

void TwSelapp::applyPaneFont(const QFont& font, bool followsDefault) {
  TwSheet::applyPaneFont(font, followsDefault);
  applyItemHeight(font.pointSize());
}

bool TwSelapp::event(QEvent* event) {
  if (event->type() == StepEvent::kType) {
    if (!isClosed()) host().guarded([this] { fillList(); });
    return true;
  }
  return TwSheet::event(event);
}

void TwSelapp::fillList() {
  const SelectAppFill fill = fillSelectApplication(host().controller());
  if (!fill.ok) return;  // reported; the pane stays open and empty
  ListBox1->clear();
  items_ = fill.items;
  for (const SelectAppItem& item : items_) {
    auto* row = new QListWidgetItem(QString::fromStdString(item.Name), ListBox1);
    row->setData(SelectAppItemDelegate::kPathRole, QString::fromStdString(item.Path));
  }
  if (QListWidgetItem* item = ListBox1->item(fill.selected)) {
    ListBox1->setCurrentItem(item);
    ListBox1->scrollToItem(item, QAbstractItemView::PositionAtTop);
  }
}

void TwSelapp::ListBox1DblClick() {
  const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
  if (selected.isEmpty()) return;
  const int row = ListBox1->row(selected.front());
  if (row < 0 || row >= static_cast<int>(items_.size())) return;
  const SelectAppItem item = items_[row];
  bool chosen = false;
  host().guarded([&] { chosen = chooseSelectAppItem(host().controller(), item); });
  if (chosen) closePane();
}

bool TwSelapp::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ListBox1DblClick();
      return true;
    }
  }
  if (watched == ListBox1->viewport() && event->type() == QEvent::MouseButtonDblClick &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    ListBox1DblClick();
    return true;
  }
  return TwSheet::eventFilter(watched, event);
}

}  // namespace tavimor
