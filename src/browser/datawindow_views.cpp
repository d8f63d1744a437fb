#include "browser/datawindow_views.h"

#include "datawindow/pbselect_sql.h"

namespace tavimor {
namespace {

std::string flag(bool on) { return on ? "yes" : ""; }

}  // namespace

ViewRow dataWindowListRow(const DataWindowEntry& entry) {
  const DataWindowModel& model = entry.Model;
  std::vector<std::string> arguments;
  for (const RetrievalArgument& argument : model.arguments) arguments.push_back(argument.name);
  return {entry.Name,
          entry.Library,
          model.release,
          std::to_string(model.columns.size()),
          joinWith(model.tables, ","),
          joinWith(arguments, ",")};
}

ViewRow dataWindowColumnHeadings() {
  return {"Name", "Type", "Database Name", "Key", "Update", "Where Clause", "Initial", "Values"};
}

std::vector<ViewRow> dataWindowColumnRows(const DataWindowModel& model) {
  std::vector<ViewRow> rows;
  for (const DataWindowColumn& column : model.columns)
    rows.push_back({column.name, column.type, column.dbName, flag(column.key), flag(column.update),
                    flag(column.updateWhereClause), column.initial, column.values});
  return rows;
}

ViewRow dataWindowLayoutHeadings() { return {"Band", "Kind", "Name", "X", "Y", "Width", "Height", "Text"}; }

std::vector<ViewRow> dataWindowLayoutRows(const DataWindowModel& model) {
  std::vector<ViewRow> rows;
  for (const DataWindowObject& object : model.objects)
    rows.push_back({object.band, object.kind, object.name, std::to_string(object.x), std::to_string(object.y),
                    std::to_string(object.width), std::to_string(object.height), object.text});
  return rows;
}

ViewRow dataWindowUseHeadings() { return {"Used By", "Item", "How", "Line", "Text"}; }

std::vector<ViewRow> dataWindowUseRows(const std::vector<DataWindowUse>& uses) {
  std::vector<ViewRow> rows;
  rows.reserve(uses.size());
  for (const DataWindowUse& use : uses)
    rows.push_back({use.EntryName, use.Item, use.How, use.Line ? std::to_string(use.Line) : std::string(), use.Text});
  return rows;
}

std::string dataWindowErrorText(const DataWindowModel& model) {
  if (!model.error) return {};
  return "Line " + std::to_string(model.error->line) + ", column " + std::to_string(model.error->column) + ": " +
         model.error->message;
}

}  // namespace tavimor
