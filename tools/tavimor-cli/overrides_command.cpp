// tavimor-cli overrides APPLICATION CLASS --item LOCATOR: loads the application as load does
// and prints one line per descendant of the class, at any depth, with what it does with the
// event or function: class, depth, kind ("overrides", "extends", "inherits"), separated by
// TABs. For an item the class only inherits, the ancestor that scripts it comes first, with
// a negative depth and the kind "scripts". Exits 0 with lines, 5 without, 4 when the
// application has no such class or the class no such item.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "application_load.h"
#include "browser/controller.h"
#include "browser/headless_panes.h"
#include "cli_context.h"
#include "commands.h"
#include "headless_host.h"
#include "named_item_arguments.h"
#include "platform/text/output_field.h"
#include "program_name.h"
#include "references/overrides.h"

namespace tavimor::cli {
namespace {

std::string usage() {
  return "usage: tavimor-cli overrides " + ApplicationOptions::usage() + " CLASS --item LOCATOR\n";
}

bool parseOptions(const std::vector<std::string>& arguments, ApplicationOptions& application,
                  NamedItemArguments& target, bool& help, std::string* error) {
  if (!parseApplicationArguments(arguments, application, help, error, target.taker("CLASS"))) return false;
  if (help || (target.name && target.item)) return true;
  *error = "CLASS and --item LOCATOR are needed";
  return false;
}

}  // namespace

int runOverrides(CliContext& context) {
  ApplicationOptions application;
  NamedItemArguments target;
  bool help = false;
  std::string error;
  const bool parsed = parseOptions(context.arguments, application, target, help, &error);
  if (const std::optional<int> answer = answerBeforeWork(parsed, help, error, usage())) return *answer;

  HeadlessBrowser browser(stderr);
  TController& controller = browser.controller;
  if (const int result = loadApplication(context, application, browser.host, controller); result != kSuccess)
    return result;
  std::vector<OverrideRow> rows;
  switch (findOverrides(controller, *target.name, *target.item, rows)) {
    case OverridesOutcome::Done: break;
    case OverridesOutcome::NoClass:
      std::fprintf(stderr, "%s: no class %s\n", programName(), target.name->c_str());
      return kNotFound;
    case OverridesOutcome::NoItem:
      std::fprintf(stderr, "%s: %s has no event or function %s\n", programName(), target.name->c_str(),
                   target.item->c_str());
      return kNotFound;
    case OverridesOutcome::Cancelled: return kFailure;
  }
  for (const OverrideRow& row : rows)
    std::fprintf(stdout, "%s\t%d\t%s\n", outputField(row.ClassName).c_str(), row.Depth, row.Kind.c_str());
  if (std::fflush(stdout) != 0) return kFailure;
  return rows.empty() ? kNoHits : kSuccess;
}

}  // namespace tavimor::cli
