#include "panes/pane_row_path.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <algorithm>

namespace tavimor {
namespace {

std::string captionOf(const QModelIndex& row) { return row.data(Qt::DisplayRole).toString().toStdString(); }

}  // namespace

QModelIndex selectedRowOf(const QAbstractItemView& view) {
  const QItemSelectionModel* selection = view.selectionModel();
  if (!selection) return {};
  const QModelIndexList rows = selection->selectedIndexes();
  return rows.isEmpty() ? QModelIndex() : rows.front();
}

std::vector<PaneRowStep> rowPath(const QModelIndex& row) {
  std::vector<PaneRowStep> path;
  for (QModelIndex at = row; at.isValid(); at = at.parent()) {
    const std::string caption = captionOf(at);
    int occurrence = 0;
    for (int before = 0; before < at.row(); ++before)
      if (captionOf(at.siblingAtRow(before)) == caption) ++occurrence;
    path.push_back({caption, occurrence});
  }
  std::reverse(path.begin(), path.end());
  return path;
}

QModelIndex rowAtPath(const QAbstractItemModel& model, const std::vector<PaneRowStep>& path) {
  QModelIndex parent;
  for (const PaneRowStep& step : path) {
    QModelIndex found;
    int seen = 0;
    for (int row = 0; row < model.rowCount(parent) && !found.isValid(); ++row) {
      const QModelIndex candidate = model.index(row, 0, parent);
      if (captionOf(candidate) == step.Caption && seen++ == step.Occurrence) found = candidate;
    }
    if (!found.isValid()) return {};
    parent = found;
  }
  return parent;
}

}  // namespace tavimor
