/*
 * Presents four inventories as tables on tabs, with one filter box for all of them. showSources
 * computes each table, keeps it in tables_ and copies it into an item model; a proxy over that
 * model does the filtering and sorting for the view. Opening a row maps the clicked index back
 * through the proxy to its row in tables_. Saving reads tables_ directly, so filter and sort order
 * don't reach the file.
 */
#include "exchange/qt/lists_window.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "browser/controller.h"
#include "exchange/browser_application.h"
#include "platform/safe_file.h"
#include "window/pane_host.h"

namespace tavimor {
namespace {

// The position of a kind here must equal its numeric value. The constructor and showSources fill
// the arrays by position, while openRow and the accessors in the header index them by the value of
// the kind. kTitles follows the same order.
constexpr InventoryKind kKinds[] = {InventoryKind::Objects, InventoryKind::Scripts, InventoryKind::Externals,
                                    InventoryKind::Controls};
constexpr const char* kTitles[] = {"&Objects", "&Scripts", "&Externals", "&Controls"};
constexpr const char* kCaption = "Lists";

QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TwLists::TwLists(PaneHost& host) : TwSheet(host, "TwLists", PaneStyle::Floating) {
  setWindowTitle(QString::fromLatin1(kCaption));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  auto* bar = new QHBoxLayout;
  filter_ = new QLineEdit(this);
  filter_->setObjectName(QStringLiteral("Filter"));
  filter_->setPlaceholderText(QStringLiteral("Filter"));
  filter_->setClearButtonEnabled(true);
  auto* save = new QPushButton(QStringLiteral("Save as &CSV..."), this);
  save->setObjectName(QStringLiteral("SaveAsCsv"));
  bar->addWidget(filter_, 1);
  bar->addWidget(save);
  layout->addLayout(bar);
  tabs_ = new QTabWidget(this);
  layout->addWidget(tabs_, 1);

  for (std::size_t i = 0; i < std::size(kKinds); ++i) {
    models_[i] = new QStandardItemModel(this);
    filters_[i] = new QSortFilterProxyModel(this);
    filters_[i]->setSourceModel(models_[i]);
    // Column -1 makes the proxy look in all columns, so a row stays when any one of its cells
    // contains the text.
    filters_[i]->setFilterKeyColumn(-1);
    filters_[i]->setFilterCaseSensitivity(Qt::CaseInsensitive);
    auto* view = new QTableView(this);
    view->setModel(filters_[i]);
    // The rows come in the load's order until a header is clicked.
    view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    view->setSortingEnabled(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
    view->horizontalHeader()->setStretchLastSection(true);
    views_[i] = view;
    tabs_->addTab(view, QString::fromLatin1(kTitles[i]));
    // Copied into the lambda because the signal tells which row was activated but not which list
    // it belongs to.
    const InventoryKind kind = kKinds[i];
    connect(view, &QAbstractItemView::activated, this,
            [this, kind](const QModelIndex& index) { openRow(kind, index); });
  }
  // All proxies get the text, not just the visible one, so the filter still holds after a change
  // of tab. A fixed string is matched literally: "*" or "." has no special meaning.
  connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
    for (QSortFilterProxyModel* proxy : filters_) proxy->setFilterFixedString(text);
  });
  connect(save, &QPushButton::clicked, this, [this] { saveAsCsv(); });
}

void TwLists::showSources(const std::vector<ObjectSource>& objects) {
  for (std::size_t i = 0; i < std::size(kKinds); ++i) {
    tables_[i] = inventory(kKinds[i], objects);
    const InventoryTable& table = tables_[i];
    QStandardItemModel& model = *models_[i];
    // Clearing a QStandardItemModel removes its header labels along with the rows, so they are set
    // again for each load.
    model.clear();
    QStringList header;
    for (const std::string& name : table.Header) header << fromUtf8(name);
    model.setHorizontalHeaderLabels(header);
    model.setRowCount(static_cast<int>(table.Rows.size()));
    for (std::size_t row = 0; row < table.Rows.size(); ++row) {
      for (std::size_t column = 0; column < table.Rows[row].size(); ++column) {
        auto* cell = new QStandardItem(fromUtf8(table.Rows[row][column]));
        // Counts sort as numbers.
        bool number = false;
        // As strings "10" would sort before "9"; as integers 9 comes first. Text that toInt
        // refuses, including a number too large for int, stays a string. Only the model's cell is
        // converted; tables_ keeps the original text.
        const int value = cell->text().toInt(&number);
        if (number) cell->setData(value, Qt::DisplayRole);
        model.setItem(static_cast<int>(row), static_cast<int>(column), cell);
      }
    }
    views_[i]->resizeColumnsToContents();
  }
}

// QTabWidget reports -1 when it has no current tab; the maximum turns that into the first list
// instead of an index outside the array.
InventoryKind TwLists::currentKind() const { return kKinds[std::max(0, tabs_->currentIndex())]; }

void TwLists::openRow(InventoryKind kind, const QModelIndex& index) {
  const std::size_t i = static_cast<std::size_t>(kind);
  // The index belongs to the proxy, whose rows shift with filter and sorting: if the first five
  // rows are filtered out, view row 0 is table row 5. The model itself is never sorted, so its row
  // numbers match those of tables_.
  const QModelIndex source = filters_[i]->mapToSource(index);
  const std::vector<std::string>& row = tables_[i].Rows.at(static_cast<std::size_t>(source.row()));
  // Every list names the class first; the scripts list names the item second.
  std::string className = row.at(0);
  if (kind == InventoryKind::Externals && className == "global") return;
  // The other lists pass an empty item, so only the class is named.
  const std::string item = kind == InventoryKind::Scripts ? row.at(1) : std::string();
  host().guarded([&] { OpenListedItem(host().controller(), className, item); });
}

void TwLists::saveAsCsv() {
  const QString file = chooseCsvFile ? chooseCsvFile()
                                     : QFileDialog::getSaveFileName(this, QStringLiteral("Save as CSV"), QString(),
                                                                    QStringLiteral("CSV files (*.csv);;All files (*)"));
  if (file.isEmpty()) return;
  std::string error;
  if (!replaceFileContents(file.toStdString(), csvText(table(currentKind())), &error))
    showMessage(host().uiHost(), error, kCaption);
}

}  // namespace tavimor
