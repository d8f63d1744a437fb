#include "report_output.h"

#include "browser/controller.h"
#include "browser/headless_panes.h"

namespace tavimor::cli {
namespace {

using printing::ReportStream;

struct ReportOutput {
  std::string_view name;
  ReportBuilder build;
};

ReportStream buildClasses(const ReportOutputContext& context) {
  const ClassIndex classes = parseClassHierarchy(context.classTree, context.host);
  return printing::classesReport(context.pane.controller, classes, context.layout);
}
ReportStream buildVariables(const ReportOutputContext& context) {
  return printing::variablesReport(context.pane.controller, context.layout);
}
ReportStream buildFunctions(const ReportOutputContext& context) {
  return printing::functionsReport(context.pane.controller, context.layout);
}
ReportStream buildHierarchy(const ReportOutputContext& context) {
  return printing::hierarchyReport(context.pane.controller, context.pane.panes.hierarchy.nodes(), context.layout);
}
ReportStream buildScript(const ReportOutputContext& context) {
  return printing::scriptReport(context.pane.controller, context.pane.panes.script.content(), context.layout);
}

constexpr ReportOutput kReportOutputs[] = {
    {"classes", buildClasses},     {"variables", buildVariables}, {"functions", buildFunctions},
    {"hierarchy", buildHierarchy}, {"script", buildScript},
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

ReportBuilder findReportBuilder(std::string_view name) {
  for (const ReportOutput& report : kReportOutputs)
    if (report.name == name) return report.build;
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
