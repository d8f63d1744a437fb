#pragma once
// What the DataWindows window shows of one DataWindow, tab by tab, as rows and texts: the
// window draws them, tavimor-cli prints them and the reports lay them out.

#include <string>
#include <string_view>
#include <vector>

#include "browser/datawindow_catalog.h"
#include "browser/datawindow_users.h"

namespace tavimor {

using ViewRow = std::vector<std::string>;

// The line of the DataWindows list: name, library, release, column count, tables and
// argument names (each comma-separated).
ViewRow dataWindowListRow(const DataWindowEntry& entry);

ViewRow dataWindowColumnHeadings();
// One row per table column: name, type, database name, key, update, where clause ("yes" or
// empty), initial value, code table.
std::vector<ViewRow> dataWindowColumnRows(const DataWindowModel& model);

ViewRow dataWindowLayoutHeadings();
// One row per display object in source order: band, kind, name, x, y, width, height, text.
std::vector<ViewRow> dataWindowLayoutRows(const DataWindowModel& model);

ViewRow dataWindowUseHeadings();
// One row per use: entry, item, how, line, text.
std::vector<ViewRow> dataWindowUseRows(const std::vector<DataWindowUse>& uses);

// "Line L, column C: why" of a malformed source, else empty.
std::string dataWindowErrorText(const DataWindowModel& model);

}  // namespace tavimor
