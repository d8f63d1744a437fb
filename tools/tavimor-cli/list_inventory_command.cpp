// tavimor-cli list-objects|list-scripts|list-externals|list-controls APPLICATION [--csv]: an
// inventory of the application's libraries, one row per object, script, external function
// declaration or control: TAB-separated fields, or RFC 4180 CSV with a header row. The load's
// status texts go to standard error. Exits 0, or 1 when a library or entry could not be read
// (after the rows of the rest).

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "application_libraries.h"
#include "cli_context.h"
#include "commands.h"
#include "exchange/browser_application.h"
#include "exchange/inventories.h"
#include "headless_host.h"
#include "platform/text/output_field.h"
#include "program_name.h"

namespace tavimor::cli {
namespace {

int runInventory(CliContext& context, const char* command, InventoryKind kind) {
  ApplicationOptions application;
  bool csv = false, help = false;
  std::string error;
  const bool parsed =
      parseApplicationArguments(context.arguments, application, help, &error,
                                [&csv](const std::vector<std::string>& arguments, std::size_t& i, std::string* reason) {
                                  if (arguments[i] == "--csv") {
                                    csv = true;
                                    return true;
                                  }
                                  *reason = "unknown option " + arguments[i];
                                  return false;
                                });
  const std::string usage =
      std::string("usage: tavimor-cli ") + command + " " + ApplicationOptions::usage() + " [--csv]\n";
  if (const std::optional<int> answer = answerBeforeWork(parsed, help, error, usage)) return *answer;

  HeadlessBrowser browser(stderr);
  std::vector<std::string> libraries;
  if (const int result = applicationLibraries(context, application, browser, libraries); result != kSuccess)
    return result;
  std::unique_ptr<LibrarySource> source = openLibrarySource(browser);
  if (!source) return kFailure;
  ApplicationSources sources = readApplicationSources(*source, libraries);
  if (application.libraries.empty()) showLibrariesAs(sources, libraries, loadedLibraryNames(browser.controller));
  const InventoryTable table = inventory(kind, sources.Objects);
  if (csv) {
    const std::string text = csvText(table);
    std::fwrite(text.data(), 1, text.size(), stdout);
  } else {
    for (const std::vector<std::string>& row : table.Rows) {
      std::string line;
      for (std::size_t i = 0; i < row.size(); ++i) line += (i ? "\t" : "") + outputField(row[i]);
      std::printf("%s\n", line.c_str());
    }
  }
  for (const std::string& failure : sources.Failed)
    std::fprintf(stderr, "%s: %s\n", programName(), outputField(failure).c_str());
  if (std::fflush(stdout) != 0) return kFailure;
  return sources.Failed.empty() ? kSuccess : kFailure;
}

}  // namespace

int runListObjects(CliContext& context) { return runInventory(context, "list-objects", InventoryKind::Objects); }
int runListScripts(CliContext& context) { return runInventory(context, "list-scripts", InventoryKind::Scripts); }
int runListExternals(CliContext& context) { return runInventory(context, "list-externals", InventoryKind::Externals); }
int runListControls(CliContext& context) { return runInventory(context, "list-controls", InventoryKind::Controls); }

}  // namespace tavimor::cli
