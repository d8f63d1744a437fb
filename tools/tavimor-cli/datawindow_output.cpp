/*
 * Turns one DataWindow into text for the terminal: list views become rows of TAB-separated fields,
 * while the SQL and the source go out as plain lines. The pane names sit in one table that serves
 * both the name check and the joined list of names. Printing a pane first opens the DataWindow
 * through the controller, then writes the matching view, and reports an error in the model last.
 */
#include "datawindow_output.h"

#include <algorithm>
#include <iterator>

#include "browser/controller.h"
#include "browser/datawindow_views.h"
#include "commands.h"
#include "platform/text/output_field.h"
#include "program_name.h"

namespace tavimor::cli {
namespace {

constexpr std::string_view kPanes[] = {"columns", "sql", "layout", "source", "used-by"};

// The text's lines, CR LF ends as LF, each ended by a line end.
void printLines(std::FILE* out, const std::string& text) {
  std::string lines;
  lines.reserve(text.size() + 1);
  for (char c : text)
    if (c != '\r') lines += c;
  // Empty text prints nothing rather than a blank line; "a\r\nb" comes out as "a\nb\n".
  if (!lines.empty() && lines.back() != '\n') lines += '\n';
  std::fputs(lines.c_str(), out);
}

void printRows(std::FILE* out, const std::vector<ViewRow>& rows) {
  for (const ViewRow& row : rows) printRow(out, row);
}

}  // namespace

bool isDataWindowPane(std::string_view name) {
  return std::find(std::begin(kPanes), std::end(kPanes), name) != std::end(kPanes);
}

std::string dataWindowPaneNames(std::string_view separator) {
  std::string names;
  for (std::string_view pane : kPanes) {
    if (!names.empty()) names += separator;
    names += pane;
  }
  return names;
}

void printRow(std::FILE* out, const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += '\t';
    line += outputField(fields[i]);
  }
  line += '\n';
  std::fputs(line.c_str(), out);
}

// The pane should already have passed isDataWindowPane: a name that matches no view prints nothing
// and can still return kSuccess.
int printDataWindowPane(TController& controller, const std::string& name, std::string_view pane, std::FILE* out) {
  const DataWindowEntry* entry = OpenDataWindow(controller, name);
  if (!entry) {
    std::fprintf(stderr, "%s: no DataWindow object %s\n", programName(), name.c_str());
    return kNotFound;
  }
  if (!entry->Exported) {
    std::fprintf(stderr, "%s: the DataWindow object %s could not be exported\n", programName(), name.c_str());
    return kFailure;
  }
  const DataWindowModel& model = entry->Model;
  if (pane == "columns") printRows(out, dataWindowColumnRows(model));
  if (pane == "sql") printLines(out, model.sql);
  if (pane == "layout") printRows(out, dataWindowLayoutRows(model));
  if (pane == "source") printLines(out, entry->Source);
  if (pane == "used-by") printRows(out, dataWindowUseRows(DataWindowUsers(controller, entry->Name)));
  // A model error fails every pane, even used-by, whose rows do not come from the model.
  if (model.error) {
    std::fprintf(stderr, "%s: %s: %s\n", programName(), outputField(entry->Name).c_str(),
                 dataWindowErrorText(model).c_str());
    return kFailure;
  }
  return kSuccess;
}

}  // namespace tavimor::cli
