#pragma once
// A pane's row as the captions from its root down (browser/shown_items.h), so that Refresh
// Application can find the row again in the pane filled afresh.

#include <QModelIndex>
#include <vector>

#include "browser/shown_items.h"

class QAbstractItemModel;
class QAbstractItemView;

namespace tavimor {

// The first selected row of the view; invalid when none is selected.
QModelIndex selectedRowOf(const QAbstractItemView& view);

// The steps from the root down to `row`.
std::vector<PaneRowStep> rowPath(const QModelIndex& row);

// The row the steps lead to in `model`; invalid when a step is missing.
QModelIndex rowAtPath(const QAbstractItemModel& model, const std::vector<PaneRowStep>& path);

}  // namespace tavimor
