#pragma once
// TwDataWindows: the "DataWindows" window, a floating window of the pane family. Its list
// holds every DataWindow object of the application with its library and comment (type-ahead,
// and a filter on name and comment); the selected one is shown in tabs: Columns, SQL, Layout,
// Source and Used by, whose classes open in the Hierarchy pane. Print prints the current tab.

#include <QPointer>
#include <string>
#include <vector>

#include "browser/datawindow_users.h"
#include "panes/pane_base.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace tavimor {

class DataWindowLayoutView;
struct DataWindowEntry;

class TwDataWindows : public TwSheet {
  Q_OBJECT

 public:
  explicit TwDataWindows(PaneHost& host);

  // Fills the list from the controller's DataWindows.
  void fillList();
  // Selects the DataWindow of that name (letter case ignored); false when it is not listed.
  bool showDataWindow(const std::string& name);

  void PrintPane() override;

  QTreeWidget* list() const { return list_; }
  QTabWidget* tabs() const { return tabs_; }
  QTreeWidget* columnsTable() const { return columns_; }
  QPlainTextEdit* sqlText() const { return sql_; }
  QPlainTextEdit* sourceText() const { return source_; }
  DataWindowLayoutView* layoutView() const { return layout_; }
  QTreeWidget* usersTable() const { return users_; }

 private:
  void applyFilter(const QString& text);
  void showCurrent();
  void showUsers();
  void openUse(QTreeWidgetItem* item);
  // The current tab as text, for printing.
  std::string currentTabText() const;

  QLineEdit* filter_ = nullptr;
  QTreeWidget* list_ = nullptr;
  QLabel* error_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QTreeWidget* columns_ = nullptr;
  QPlainTextEdit* sql_ = nullptr;
  QComboBox* zoom_ = nullptr;
  DataWindowLayoutView* layout_ = nullptr;
  QPlainTextEdit* source_ = nullptr;
  QTreeWidget* users_ = nullptr;
  std::string shown_;  // the DataWindow the tabs show
  std::vector<DataWindowUse> uses_;
  bool usesShown_ = false;
};

}  // namespace tavimor
