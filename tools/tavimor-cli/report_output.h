#pragma once
// A pane's report laid out for printing, one report per name, looked up in one table
// (report_output.cpp). The caller chooses the font metrics and page it is laid out with, and
// where the finished report goes: `load ... --report NAME [--date "YYYY-MM-DD HH:MM"]` prints
// it as text, laid out with the built-in font metrics; tavimor-report writes it as a PDF.

#include <optional>
#include <string>
#include <string_view>

#include "pane_output.h"
#include "platform/local_time.h"
#include "printing/pane_reports.h"
#include "printing/report_stream.h"

namespace tavimor {
class UiHost;
}

namespace tavimor::cli {

struct ReportOutputContext {
  PaneOutputContext pane;
  const std::string& classTree;  // the class hierarchy text the Classes pane was filled from
  UiHost& host;
  printing::ReportLayout layout;  // the font metrics, the footer's date and the page
};

using ReportBuilder = printing::ReportStream (*)(const ReportOutputContext& context);

// The builder of the report of that name, or null.
ReportBuilder findReportBuilder(std::string_view name);
// The report names, with the separator between them.
std::string reportNames(std::string_view separator);

// The date-time of "YYYY-MM-DD HH:MM", or nothing when the text is not one.
std::optional<DateTime> parseReportDate(std::string_view text);

}  // namespace tavimor::cli
