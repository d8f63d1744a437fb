// tavimor-cli load --pbini FILE --app NAME --applib LIBRARY [OPTIONS]: opens the
// application listed in PB.INI and loads it as the browser does, without windows. With
// --target FILE [--app NAME] instead, the application of a target, or of a workspace's
// target (the one whose appname or file stem is NAME, else the default target). With
// --libraries LIBRARY... -- the application of libraries alone (library_list_opening.h). Prints
// every status text and message box (as "caption: text") as it is shown, then the class
// hierarchy, one class per line with its leading TABs. With --select CLASS the class is then
// selected and what it holds after completion is printed (class_selection.h); --item selects
// a node of its Hierarchy pane. With --pane NAME only what that pane shows goes to standard
// output (pane_output.h), the status texts and message boxes to standard error; with
// --report NAME [--date "YYYY-MM-DD HH:MM"] that pane's report as laid out for printing
// (report_output.h); with --datawindow NAME --pane VIEW one view of that DataWindow object
// (datawindow_output.h).
// Reads the browser's settings file and never writes it (settings_options.h).
// Exits 0 after a completed load, 1 when the work failed, 2 on a usage error, 3 when the
// open or the load went back to application selection, 4 when the class or item named
// does not exist.

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "application_load.h"
#include "browser/controller.h"
#include "browser/headless_panes.h"
#include "class_selection.h"
#include "cli_context.h"
#include "commands.h"
#include "datawindow_output.h"
#include "headless_host.h"
#include "pane_output.h"
#include "platform/text/output_field.h"
#include "printing/report_text.h"
#include "report_output.h"

namespace tavimor::cli {
namespace {

struct LoadOptions {
  ApplicationOptions application;
  SelectionOptions selection;
  std::string pane;
  std::string report;
  std::string dataWindow;              // --datawindow: --pane names one of its views
  std::optional<DateTime> reportDate;  // the report footer's; now when not given
  bool help = false;
  // With --pane or --report standard output carries that output alone.
  bool outputOnly() const { return !pane.empty() || !report.empty(); }
};

std::string usage() {
  return "usage: tavimor-cli load " + ApplicationOptions::usage() + " " + SelectionOptions::usage() + " [--pane " +
         paneNames("|") + " | --report " + reportNames("|") +
         " [--date \"YYYY-MM-DD HH:MM\"] | --datawindow NAME --pane " + dataWindowPaneNames("|") + "]\n";
}

// False with the reason in *error when the arguments are not a valid command.
bool parseOptions(const std::vector<std::string>& arguments, LoadOptions& options, std::string* error) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    switch (options.application.take(arguments, i, error)) {
      case ApplicationOptions::Take::Taken: continue;
      case ApplicationOptions::Take::Invalid: return false;
      case ApplicationOptions::Take::NotOurs: break;
    }
    switch (options.selection.take(arguments, i, error)) {
      case ApplicationOptions::Take::Taken: continue;
      case ApplicationOptions::Take::Invalid: return false;
      case ApplicationOptions::Take::NotOurs: break;
    }
    auto value = [&](std::string& target) {
      if (i + 1 >= arguments.size()) {
        *error = arg + " needs a value";
        return false;
      }
      target = arguments[++i];
      return true;
    };
    if (arg == "--pane") {
      if (!value(options.pane)) return false;
      if (!findPanePrinter(options.pane) && !isDataWindowPane(options.pane)) {
        *error =
            "unknown pane " + options.pane + " (panes: " + paneNames(", ") + ", " + dataWindowPaneNames(", ") + ")";
        return false;
      }
    } else if (arg == "--datawindow") {
      if (!value(options.dataWindow)) return false;
    } else if (arg == "--report") {
      if (!value(options.report)) return false;
      if (!findReportBuilder(options.report)) {
        *error = "unknown report " + options.report + " (reports: " + reportNames(", ") + ")";
        return false;
      }
    } else if (arg == "--date") {
      std::string date;
      if (!value(date)) return false;
      options.reportDate = parseReportDate(date);
      if (!options.reportDate) {
        *error = "--date needs a date and time as YYYY-MM-DD HH:MM, not " + date;
        return false;
      }
    } else if (arg == "--help") {
      options.help = true;
    } else {
      *error = "unknown option " + arg;
      return false;
    }
  }
  if (options.help) return true;
  if (!options.application.complete(error)) return false;
  if (!options.pane.empty() && !options.report.empty()) {
    *error = "--pane and --report cannot be combined";
    return false;
  }
  if (!options.dataWindow.empty() && !isDataWindowPane(options.pane)) {
    *error = "--datawindow needs --pane " + dataWindowPaneNames("|");
    return false;
  }
  if (options.dataWindow.empty() && isDataWindowPane(options.pane)) {
    *error = "--pane " + options.pane + " needs --datawindow NAME";
    return false;
  }
  if (options.reportDate && options.report.empty()) {
    *error = "--date needs --report";
    return false;
  }
  return options.selection.complete(error);
}

// The hierarchy text has CR LF line ends; the output has the platform's. Each line is its
// depth in TABs, then the class name as an output field.
void printHierarchy(const std::string& text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    const size_t depth = std::min(line.find_first_not_of('\t'), line.size());
    std::fprintf(stdout, "%.*s%s\n", static_cast<int>(depth), line.data(), outputField(line.substr(depth)).c_str());
    start = end + 2;
  }
}

}  // namespace

int runLoad(CliContext& context) {
  LoadOptions options;
  std::string error;
  const bool parsed = parseOptions(context.arguments, options, &error);
  if (const std::optional<int> answer = answerBeforeWork(parsed, options.help, error, usage())) return *answer;

  // With --pane or --report, standard output carries that output alone.
  HeadlessBrowser browser(options.outputOnly() ? stderr : stdout);
  HeadlessHost& host = browser.host;
  TController& controller = browser.controller;
  HeadlessPanes& panes = browser.panes;
  if (const int result = loadApplication(context, options.application, host, controller); result != kSuccess)
    return result;
  if (!options.outputOnly()) printHierarchy(host.classTree());
  // The class's contents are printed unless a pane or report is.
  if (const int result =
          selectWhatToShow(controller, panes, options.selection, options.outputOnly() ? nullptr : stdout);
      result != kSuccess)
    return result;
  const bool itemSelected = options.selection.item.has_value();
  if (!options.dataWindow.empty()) {
    const int result = printDataWindowPane(controller, options.dataWindow, options.pane, stdout);
    return std::fflush(stdout) == 0 ? result : kFailure;
  }
  if (!options.pane.empty()) {
    PaneOutputContext output{controller, panes, host.classIndex(), itemSelected, stdout};
    findPanePrinter(options.pane)(output);
  }
  if (!options.report.empty()) {
    const printing::ReportLayout layout{printing::builtInFontMetrics(),
                                        options.reportDate.value_or(localDateTimeOrDefault(std::time(nullptr)))};
    const ReportOutputContext output{
        {controller, panes, host.classIndex(), itemSelected, stdout}, host.classTree(), host, layout};
    std::fputs(printing::reportStreamText(findReportBuilder(options.report)(output)).c_str(), stdout);
  }
  return std::fflush(stdout) == 0 ? kSuccess : kFailure;
}

}  // namespace tavimor::cli
