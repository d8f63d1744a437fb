// tavimor-report: loads an application as tavimor-cli load does, selects a class and an item
// as it does, and writes a pane's report as a PDF with the real fonts, as File > Print would
// print it. It needs no display: without a Qt platform given it draws offscreen.
//
//   tavimor-report APPLICATION [--select CLASS [--item LOCATOR]] --pane NAME --pdf FILE
//                  [--date "YYYY-MM-DD HH:MM"]
//
// APPLICATION and the settings options are those of tavimor-cli load (tavimor-cli load --help). Exits
// 0 when the PDF was written, 1 when the work failed (the load, or writing the PDF: FILE is
// then left as it was), 2 on a usage error, 3 when the load went back to application
// selection, 4 when the class or item named does not exist.

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "application_load.h"
#include "class_selection.h"
#include "cli_context.h"
#include "commands.h"
#include "headless_host.h"
#include "pdf_report_file.h"
#include "report_output.h"

namespace tavimor::report {
namespace {

using namespace tavimor::cli;

struct ReportOptions {
  ApplicationOptions application;
  SelectionOptions selection;
  std::string pane;
  std::string pdf;
  std::optional<DateTime> date;  // the footer's; now when not given
  bool help = false;
};

std::string usage() {
  return "usage: tavimor-report " + ApplicationOptions::usage() + " " + SelectionOptions::usage() + " --pane " +
         reportNames("|") + " --pdf FILE [--date \"YYYY-MM-DD HH:MM\"]\n";
}

// False with the reason in *error when the arguments are not a valid command.
bool parseOptions(const std::vector<std::string>& arguments, ReportOptions& options, std::string* error) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    ApplicationOptions::Take taken = options.application.take(arguments, i, error);
    if (taken == ApplicationOptions::Take::NotOurs) taken = options.selection.take(arguments, i, error);
    if (taken == ApplicationOptions::Take::Invalid) return false;
    if (taken == ApplicationOptions::Take::Taken) continue;
    if (arg == "--help") {
      options.help = true;
      continue;
    }
    if (arg != "--pane" && arg != "--pdf" && arg != "--date") {
      *error = "unknown option " + arg;
      return false;
    }
    if (i + 1 >= arguments.size()) {
      *error = arg + " needs a value";
      return false;
    }
    const std::string& value = arguments[++i];
    if (arg == "--pane") {
      options.pane = value;
      if (!findReportBuilder(value)) {
        *error = "unknown pane " + value + " (panes: " + reportNames(", ") + ")";
        return false;
      }
    } else if (arg == "--pdf") {
      options.pdf = value;
    } else {
      options.date = parseReportDate(value);
      if (!options.date) {
        *error = "--date needs a date and time as YYYY-MM-DD HH:MM, not " + value;
        return false;
      }
    }
  }
  if (options.help) return true;
  if (!options.application.complete(error)) return false;
  if (options.pane.empty() || options.pdf.empty()) {
    *error = "--pane and --pdf are needed";
    return false;
  }
  return options.selection.complete(error);
}

// The context of tavimor-cli: --code-page taken out, every other argument kept in order.
// False with the reason in *error when --code-page has no valid value.
bool contextOf(int argc, char** argv, CliContext& context, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) != "--code-page") {
      context.arguments.emplace_back(argv[i]);
    } else if (i + 1 >= argc || !setCodePage(context, argv[++i])) {
      *error = kCodePageError;
      return false;
    }
  }
  return true;
}

int writeReport(CliContext& context, const ReportOptions& options) {
  HeadlessBrowser browser(stderr);
  if (const int result = loadApplication(context, options.application, browser.host, browser.controller);
      result != kSuccess)
    return result;
  if (const int result = selectWhatToShow(browser.controller, browser.panes, options.selection, nullptr);
      result != kSuccess)
    return result;

  PdfReportFile pdf(options.pdf);
  const ReportOutputContext output{
      {browser.controller, browser.panes, browser.host.classIndex(), options.selection.item.has_value(), stdout},
      browser.host.classTree(),
      browser.host,
      pdf.layout(options.date.value_or(localDateTimeOrDefault(std::time(nullptr))))};
  if (const std::string error = pdf.write(findReportBuilder(options.pane)(output)); !error.empty()) {
    std::fprintf(stderr, "%s: %s\n", programName(), error.c_str());
    return kFailure;
  }
  return kSuccess;
}

}  // namespace
}  // namespace tavimor::report

int main(int argc, char** argv) {
  using namespace tavimor::cli;
  bufferStandardError();
  setProgramName("tavimor-report");
  CliContext context;
  tavimor::report::ReportOptions options;
  std::string error;
  const bool parsed = tavimor::report::contextOf(argc, argv, context, &error) &&
                      tavimor::report::parseOptions(context.arguments, options, &error);
  if (const std::optional<int> answer = answerBeforeWork(parsed, options.help, error, tavimor::report::usage()))
    return *answer;

  // No display is needed: without a platform given, Qt draws offscreen.
  if (const char* platform = std::getenv("QT_QPA_PLATFORM"); !platform || !*platform)
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt gets the program's name only, so that it takes none of the options for its own.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QGuiApplication application(qtArgc, qtArgv);
  return tavimor::report::writeReport(context, options);
}
