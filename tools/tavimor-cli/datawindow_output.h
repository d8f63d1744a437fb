#pragma once
// `load ... --datawindow NAME --pane VIEW` and `datawindows`: what the DataWindows window shows
// of a DataWindow, printed one row per line with TAB-separated fields.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace tavimor {
class TController;
}

namespace tavimor::cli {

// Whether VIEW is one of the DataWindow views: columns, sql, layout, source, used-by.
bool isDataWindowPane(std::string_view name);
std::string dataWindowPaneNames(std::string_view separator);

// The fields joined by TABs, each made safe to print as one field (outputField).
void printRow(std::FILE* out, const std::vector<std::string>& fields);

// Prints the view of DataWindow `name`. kSuccess; kNotFound when no DataWindow has that name;
// kFailure (after the reason on standard error) when its export failed or its source is
// malformed (what was read is printed first).
int printDataWindowPane(TController& controller, const std::string& name, std::string_view pane, std::FILE* out);

}  // namespace tavimor::cli
