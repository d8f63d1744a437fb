// tavimor-cli datawindows APPLICATION: loads the application as load does and lists its
// DataWindow objects, one line each: name, library, release, column count, tables and
// retrieval argument names (comma-separated), separated by TABs. The load's status texts and
// message boxes go to standard error. Exits 0, 2 on a usage error, else as load; 1 also when a
// DataWindow could not be exported or read (after its reason on standard error).

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "application_load.h"
#include "browser/controller.h"
#include "browser/datawindow_views.h"
#include "browser/headless_panes.h"
#include "cli_context.h"
#include "commands.h"
#include "datawindow_output.h"
#include "headless_host.h"
#include "platform/text/output_field.h"
#include "program_name.h"

namespace tavimor::cli {
namespace {

std::string usage() { return "usage: tavimor-cli datawindows " + ApplicationOptions::usage() + "\n"; }

}  // namespace

int runDataWindows(CliContext& context) {
  ApplicationOptions options;
  bool help = false;
  std::string error;
  const bool parsed = parseApplicationArguments(context.arguments, options, help, &error);
  if (const std::optional<int> answer = answerBeforeWork(parsed, help, error, usage())) return *answer;

  HeadlessBrowser browser(stderr);
  TController& controller = browser.controller;
  if (const int result = loadApplication(context, options, browser.host, controller); result != kSuccess) return result;

  int result = kSuccess;
  for (size_t i = 0; i < controller.DataWindows.size(); ++i) {
    const DataWindowEntry* entry = OpenDataWindow(controller, controller.DataWindows[i].Name);
    if (!entry->Exported) {
      std::fprintf(stderr, "%s: the DataWindow object %s could not be exported\n", programName(),
                   outputField(entry->Name).c_str());
      result = kFailure;
      continue;
    }
    if (entry->Model.error) {
      std::fprintf(stderr, "%s: %s: %s\n", programName(), outputField(entry->Name).c_str(),
                   dataWindowErrorText(entry->Model).c_str());
      result = kFailure;
    }
    printRow(stdout, dataWindowListRow(*entry));
  }
  return std::fflush(stdout) == 0 ? result : kFailure;
}

}  // namespace tavimor::cli
