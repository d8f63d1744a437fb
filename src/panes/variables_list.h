#pragma once
// The owner-drawn list of the Variables pane (ListBox1): one fixed-height row per variable,
// its bracketed code and type on the left, its name from the column boundary ColumnSplit on,
// fuchsia when it comes from an ancestor or the globals. The user drags the boundary: within
// 2 pixels of it the cursor becomes the split cursor, a dotted guide follows the mouse while
// the button is held, and the names move to the new boundary when it is released.

#include <QAbstractListModel>
#include <QListView>
#include <vector>

#include "browser/variables_contents.h"

namespace tavimor {

// The rows as a list model; the display text is the row text.
class VariableRowsModel : public QAbstractListModel {
  Q_OBJECT

 public:
  enum Role { LeftTextRole = Qt::UserRole + 1, RightTextRole, DepthRole };

  using QAbstractListModel::QAbstractListModel;
  void setRows(std::vector<VariableRow> rows);
  const std::vector<VariableRow>& rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::vector<VariableRow> rows_;
};

class VariablesListBox : public QListView {
  Q_OBJECT

 public:
  explicit VariablesListBox(QWidget* parent);

  void setRows(std::vector<VariableRow> rows) { model_->setRows(std::move(rows)); }
  const std::vector<VariableRow>& rows() const { return model_->rows(); }
  // The variable of the selected row, or null when no row is selected.
  TpVariable* selectedVariable() const;

  // Moves the boundary and draws the names there.
  void setColumnSplit(int x);
  int columnSplit() const { return ColumnSplit; }
  // Where the names are drawn: ColumnSplit once the drag has ended.
  int namesColumn() const { return namesColumn_; }
  bool draggingSplit() const { return DraggingSplit; }
  bool overSplitter() const { return OverSplitter; }
  void clearOverSplitter() { OverSplitter = false; }

  void setItemHeight(int height);
  int itemHeight() const { return itemHeight_; }

 signals:
  // A row was clicked, or the keyboard moved the selection to another row.
  void rowClicked();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void updateGuide(int x);

  VariableRowsModel* model_ = nullptr;
  int ColumnSplit = 0;
  int namesColumn_ = 0;
  bool DraggingSplit = false;
  bool OverSplitter = false;
  int itemHeight_ = 16;
};

}  // namespace tavimor
