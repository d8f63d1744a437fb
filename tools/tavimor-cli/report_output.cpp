#include "report_output.h"

#include <cstdio>

#include "browser/controller.h"
#include "browser/headless_panes.h"
#include "printing/pane_reports.h"
#include "printing/report_text.h"

namespace tavimor::cli {
namespace {

using printing::ReportStream;

struct ReportOutput {
  std::string_view name;
  ReportPrinter print;
};

printing::ReportLayout layoutOf(const ReportOutputContext& context) {
  return {printing::builtInFontMetrics(), context.printedAt};
}

void print(const ReportOutputContext& context, const ReportStream& stream) {
  std::fputs(printing::reportStreamText(stream).c_str(), context.pane.out);
}

void printClasses(ReportOutputContext& context) {
  const ClassIndex classes = parseClassHierarchy(context.classTree, context.host);
  print(context, printing::classesReport(context.pane.controller, classes, layoutOf(context)));
}
void printVariables(ReportOutputContext& context) {
  print(context, printing::variablesReport(context.pane.controller, layoutOf(context)));
}
void printFunctions(ReportOutputContext& context) {
  print(context, printing::functionsReport(context.pane.controller, layoutOf(context)));
}
void printHierarchy(ReportOutputContext& context) {
  print(context,
        printing::hierarchyReport(context.pane.controller, context.pane.panes.hierarchy.nodes(), layoutOf(context)));
}
void printScript(ReportOutputContext& context) {
  print(context,
        printing::scriptReport(context.pane.controller, context.pane.panes.script.content(), layoutOf(context)));
}

constexpr ReportOutput kReportOutputs[] = {
    {"classes", printClasses},     {"variables", printVariables}, {"functions", printFunctions},
    {"hierarchy", printHierarchy}, {"script", printScript},
};

bool readNumber(std::string_view text, size_t at, size_t digits, int& value) {
  value = 0;
  for (size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

ReportPrinter findReportPrinter(std::string_view name) {
  for (const ReportOutput& report : kReportOutputs)
    if (report.name == name) return report.print;
  return nullptr;
}

std::string reportNames(std::string_view separator) {
  std::string names;
  for (const ReportOutput& report : kReportOutputs) {
    if (!names.empty()) names += separator;
    names += report.name;
  }
  return names;
}

std::optional<DateTime> parseReportDate(std::string_view text) {
  // YYYY-MM-DD HH:MM
  if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':') return std::nullopt;
  DateTimeParts parts;
  if (!readNumber(text, 0, 4, parts.year) || !readNumber(text, 5, 2, parts.month) ||
      !readNumber(text, 8, 2, parts.day) || !readNumber(text, 11, 2, parts.hour) ||
      !readNumber(text, 14, 2, parts.minute))
    return std::nullopt;
  constexpr int kDaysInMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (parts.year % 4 == 0 && parts.year % 100 != 0) || parts.year % 400 == 0;
  if (parts.year < 1 || parts.month < 1 || parts.month > 12 || parts.day < 1 ||
      parts.day > kDaysInMonth[parts.month - 1] || (parts.month == 2 && parts.day == 29 && !leap) || parts.hour > 23 ||
      parts.minute > 59)
    return std::nullopt;
  return encodeDateTime(parts);
}

}  // namespace tavimor::cli
