#pragma once
// TwLists: the "Lists" window, a floating window of the pane family with the application's
// inventories (objects, scripts, external functions, controls) as sortable tables. The filter
// box keeps the rows that contain its text in any column; a double-click opens the class or
// item of the row; "Save as CSV..." writes the current list whole, exactly as tavimor-cli
// writes it.

#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "exchange/application_sources.h"
#include "exchange/inventories.h"
#include "panes/pane_base.h"

class QLineEdit;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTabWidget;
class QTableView;

namespace tavimor {

class TwLists : public TwSheet {
  Q_OBJECT

 public:
  explicit TwLists(PaneHost& host);

  // Shows the lists of these objects.
  void showSources(const std::vector<ObjectSource>& objects);

  // The list shown and its table, as the CLI prints it.
  InventoryKind currentKind() const;
  const InventoryTable& table(InventoryKind kind) const { return tables_[static_cast<std::size_t>(kind)]; }
  QTableView* view(InventoryKind kind) const { return views_[static_cast<std::size_t>(kind)]; }
  QTabWidget* tabs() const { return tabs_; }
  QLineEdit* filter() const { return filter_; }

  // Asks for the file "Save as CSV..." writes; tests answer without a dialog.
  std::function<QString()> chooseCsvFile;
  void saveAsCsv();

 private:
  void openRow(InventoryKind kind, const QModelIndex& index);

  QTabWidget* tabs_ = nullptr;
  QLineEdit* filter_ = nullptr;
  std::array<InventoryTable, 4> tables_;
  std::array<QStandardItemModel*, 4> models_{};
  std::array<QSortFilterProxyModel*, 4> filters_{};
  std::array<QTableView*, 4> views_{};
};

}  // namespace tavimor
