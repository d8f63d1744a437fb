#pragma once
// `load ... --report NAME [--date "YYYY-MM-DD HH:MM"]`: prints a pane's report as laid out
// for printing with the built-in font metrics, one report per name, looked up in one table
// (report_output.cpp).

#include <optional>
#include <string>
#include <string_view>

#include "pane_output.h"
#include "platform/local_time.h"

namespace tavimor {
class UiHost;
}

namespace tavimor::cli {

struct ReportOutputContext {
  PaneOutputContext pane;
  const std::string& classTree;  // the class hierarchy text the Classes pane was filled from
  UiHost& host;
  DateTime printedAt;
};

using ReportPrinter = void (*)(ReportOutputContext& context);

// The printer of the report of that name, or null.
ReportPrinter findReportPrinter(std::string_view name);
// The report names, with the separator between them.
std::string reportNames(std::string_view separator);

// The date-time of "YYYY-MM-DD HH:MM", or nothing when the text is not one.
std::optional<DateTime> parseReportDate(std::string_view text);

}  // namespace tavimor::cli
