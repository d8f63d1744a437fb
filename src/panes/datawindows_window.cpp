#include "panes/datawindows_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "browser/controller.h"
#include "browser/datawindow_catalog.h"
#include "browser/datawindow_views.h"
#include "browser/search_results.h"
#include "datawindow/layout_picture.h"
#include "panes/datawindow_highlighter.h"
#include "panes/datawindow_layout_view.h"
#include "platform/text/names.h"
#include "printing/datawindow_report.h"
#include "printing/qt/pane_printing.h"
#include "window/pane_host.h"

namespace tavimor {
namespace {

constexpr int kUseRole = Qt::UserRole + 1;
const double kZooms[] = {0.5, 0.75, 1.0, 1.5, 2.0};

QStringList headings(const ViewRow& row) {
  QStringList list;
  for (const std::string& text : row) list << QString::fromStdString(text);
  return list;
}

QTreeWidget* newTable(const ViewRow& columnHeadings, QWidget* parent) {
  auto* table = new QTreeWidget(parent);
  table->setRootIsDecorated(false);
  table->setUniformRowHeights(true);
  table->setHeaderLabels(headings(columnHeadings));
  table->header()->setSectionResizeMode(QHeaderView::Interactive);
  return table;
}

void fillTable(QTreeWidget& table, const std::vector<ViewRow>& rows) {
  table.clear();
  QList<QTreeWidgetItem*> items;
  for (const ViewRow& row : rows) items << new QTreeWidgetItem(headings(row));
  table.addTopLevelItems(items);
  for (int i = 0; i < table.columnCount(); ++i) table.resizeColumnToContents(i);
}

QPlainTextEdit* newText(QWidget* parent) {
  auto* text = new QPlainTextEdit(parent);
  text->setReadOnly(true);
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont font(QStringLiteral("Monospace"));
  font.setStyleHint(QFont::TypeWriter);
  text->setFont(font);
  return text;
}

std::string tableText(const QTreeWidget& table) {
  std::string text;
  auto addRow = [&](auto cell) {
    for (int i = 0; i < table.columnCount(); ++i) text += (i ? "\t" : "") + cell(i).toStdString();
    text += "\r\n";
  };
  addRow([&](int i) { return table.headerItem()->text(i); });
  for (int row = 0; row < table.topLevelItemCount(); ++row)
    addRow([&](int i) { return table.topLevelItem(row)->text(i); });
  return text;
}

}  // namespace

TwDataWindows::TwDataWindows(PaneHost& host) : TwSheet(host, "TwDataWindows", PaneStyle::Floating) {
  setWindowTitle(QStringLiteral("DataWindows"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  layout->addWidget(splitter);

  auto* left = new QWidget(splitter);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  filter_ = new QLineEdit(left);
  filter_->setPlaceholderText(QStringLiteral("Filter"));
  filter_->setClearButtonEnabled(true);
  list_ = newTable({"DataWindow", "Library", "Comment"}, left);
  list_->setSortingEnabled(false);
  leftLayout->addWidget(filter_);
  leftLayout->addWidget(list_);

  auto* right = new QWidget(splitter);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  error_ = new QLabel(right);
  error_->setStyleSheet(QStringLiteral("color: #a00000;"));
  error_->hide();
  tabs_ = new QTabWidget(right);
  rightLayout->addWidget(error_);
  rightLayout->addWidget(tabs_);

  columns_ = newTable(dataWindowColumnHeadings(), tabs_);
  tabs_->addTab(columns_, QStringLiteral("Columns"));
  sql_ = newText(tabs_);
  new DataWindowHighlighter(sql_->document(), &sqlHighlights);
  tabs_->addTab(sql_, QStringLiteral("SQL"));

  auto* layoutTab = new QWidget(tabs_);
  auto* layoutTabLayout = new QVBoxLayout(layoutTab);
  layoutTabLayout->setContentsMargins(0, 0, 0, 0);
  auto* zoomRow = new QHBoxLayout();
  zoom_ = new QComboBox(layoutTab);
  for (double zoom : kZooms) zoom_->addItem(QString::number(static_cast<int>(zoom * 100)) + QStringLiteral("%"), zoom);
  zoom_->setCurrentIndex(2);
  zoomRow->addWidget(new QLabel(QStringLiteral("Zoom"), layoutTab));
  zoomRow->addWidget(zoom_);
  zoomRow->addStretch();
  layoutTabLayout->addLayout(zoomRow);
  auto* scroll = new QScrollArea(layoutTab);
  layout_ = new DataWindowLayoutView(scroll);
  scroll->setWidget(layout_);
  scroll->setWidgetResizable(false);
  layoutTabLayout->addWidget(scroll);
  tabs_->addTab(layoutTab, QStringLiteral("Layout"));

  source_ = newText(tabs_);
  new DataWindowHighlighter(source_->document(), &dataWindowSourceHighlights);
  tabs_->addTab(source_, QStringLiteral("Source"));
  users_ = newTable(dataWindowUseHeadings(), tabs_);
  tabs_->addTab(users_, QStringLiteral("Used by"));
  splitter->setStretchFactor(1, 3);

  connect(filter_, &QLineEdit::textChanged, this, &TwDataWindows::applyFilter);
  connect(list_, &QTreeWidget::currentItemChanged, this, [this] { showCurrent(); });
  connect(tabs_, &QTabWidget::currentChanged, this, [this] {
    if (tabs_->currentWidget() == users_) showUsers();
  });
  connect(zoom_, &QComboBox::currentIndexChanged, this, [this] { layout_->setZoom(zoom_->currentData().toDouble()); });
  connect(users_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { openUse(item); });
  attachPaneMenu(list_);
  fillList();
}

void TwDataWindows::fillList() {
  list_->clear();
  QList<QTreeWidgetItem*> items;
  for (const DataWindowEntry& entry : host().controller().DataWindows) {
    const std::string library = entry.Library.substr(entry.Library.find_last_of("/\\") + 1);
    auto* item = new QTreeWidgetItem(
        {QString::fromStdString(entry.Name), QString::fromStdString(library), QString::fromStdString(entry.Comment)});
    item->setToolTip(1, QString::fromStdString(entry.Library));
    items << item;
  }
  list_->addTopLevelItems(items);
  if (!items.isEmpty()) list_->setCurrentItem(items.front());
  list_->resizeColumnToContents(0);
  list_->resizeColumnToContents(1);
  setWindowTitle(QStringLiteral("DataWindows (%1)").arg(items.size()));
  applyFilter(filter_->text());
}

void TwDataWindows::applyFilter(const QString& text) {
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = list_->topLevelItem(i);
    item->setHidden(!text.isEmpty() && !item->text(0).contains(text, Qt::CaseInsensitive) &&
                    !item->text(2).contains(text, Qt::CaseInsensitive));
  }
}

bool TwDataWindows::showDataWindow(const std::string& name) {
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = list_->topLevelItem(i);
    if (!sameName(item->text(0).toStdString(), name)) continue;
    if (item->isHidden()) filter_->clear();
    list_->setCurrentItem(item);
    list_->scrollToItem(item);
    return true;
  }
  return false;
}

void TwDataWindows::showCurrent() {
  QTreeWidgetItem* item = list_->currentItem();
  shown_ = item ? item->text(0).toStdString() : std::string();
  const DataWindowEntry* entry = nullptr;
  host().guarded([&] { entry = shown_.empty() ? nullptr : OpenDataWindow(host().controller(), shown_); });
  static const DataWindowModel kNone;
  const DataWindowModel& model = entry ? entry->Model : kNone;
  const std::string error = dataWindowErrorText(model);
  error_->setText(QString::fromStdString(error));
  error_->setVisible(!error.empty());
  fillTable(*columns_, dataWindowColumnRows(model));
  sql_->setPlainText(QString::fromStdString(model.sql));
  layout_->showPicture(layoutPicture(model));
  source_->setPlainText(QString::fromStdString(entry ? entry->Source : std::string()));
  ReportTitle = "DataWindow " + shown_;
  ReportLibrary = entry ? entry->Library : std::string();
  usesShown_ = false;
  users_->clear();
  if (tabs_->currentWidget() == users_) showUsers();
}

void TwDataWindows::showUsers() {
  if (usesShown_ || shown_.empty()) return;
  usesShown_ = true;
  host().guarded([&] { uses_ = DataWindowUsers(host().controller(), shown_); });
  fillTable(*users_, dataWindowUseRows(uses_));
  for (int i = 0; i < users_->topLevelItemCount(); ++i) users_->topLevelItem(i)->setData(0, kUseRole, i);
}

void TwDataWindows::openUse(QTreeWidgetItem* item) {
  if (!item) return;
  const int index = item->data(0, kUseRole).toInt();
  if (index < 0 || static_cast<size_t>(index) >= uses_.size()) return;
  const DataWindowUse use = uses_[static_cast<size_t>(index)];
  if (use.ByDataWindow) {
    showDataWindow(use.EntryName);
    return;
  }
  host().guarded([&] { OpenSearchHit(host().controller(), use.Hit); });
}

std::string TwDataWindows::currentTabText() const {
  QWidget* tab = tabs_->currentWidget();
  if (tab == columns_) return tableText(*columns_);
  if (tab == users_) return tableText(*users_);
  if (tab == sql_) return sql_->toPlainText().toStdString();
  if (tab == source_) return source_->toPlainText().toStdString();
  std::string text;
  const DataWindowEntry* entry = findDataWindow(const_cast<TwDataWindows*>(this)->host().controller(), shown_);
  for (const ViewRow& row : dataWindowLayoutRows(entry ? entry->Model : DataWindowModel())) {
    for (size_t i = 0; i < row.size(); ++i) text += (i ? "\t" : "") + row[i];
    text += "\r\n";
  }
  return text;
}

void TwDataWindows::PrintPane() {
  if (shown_.empty()) return;
  const std::string title = ReportTitle + ": " + tabs_->tabText(tabs_->currentIndex()).toStdString();
  const std::string text = currentTabText();
  printing::runPaneReport(host(), [&](const printing::ReportLayout& layout) {
    return printing::dataWindowReport(host().controller(), title, ReportLibrary, text, layout);
  });
  TwSheet::PrintPane();
}

}  // namespace tavimor
