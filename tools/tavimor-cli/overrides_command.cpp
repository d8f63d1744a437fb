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
#include "platform/text/output_field.h"
#include "program_name.h"
#include "references/overrides.h"

namespace tavimor::cli {
namespace {

struct OverridesOptions {
  ApplicationOptions application;
  std::optional<std::string> className;
  std::optional<std::string> item;
  bool help = false;
};

std::string usage() {
  return "usage: tavimor-cli overrides " + ApplicationOptions::usage() + " CLASS --item LOCATOR\n";
}

bool parseOptions(const std::vector<std::string>& arguments, OverridesOptions& options, std::string* error) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    switch (options.application.take(arguments, i, error)) {
      case ApplicationOptions::Take::Taken: continue;
      case ApplicationOptions::Take::Invalid: return false;
      case ApplicationOptions::Take::NotOurs: break;
    }
    const std::string& arg = arguments[i];
    if (arg == "--item") {
      if (i + 1 >= arguments.size()) {
        *error = "--item needs a LOCATOR";
        return false;
      }
      options.item = arguments[++i];
    } else if (arg == "--help") {
      options.help = true;
    } else if (arg.starts_with("-") && arg.size() > 1) {
      *error = "unknown option " + arg;
      return false;
    } else if (options.className) {
      *error = "only one CLASS can be given";
      return false;
    } else {
      options.className = arg;
    }
  }
  if (options.help) return true;
  if (!options.className || !options.item) {
    *error = "CLASS and --item LOCATOR are needed";
    return false;
  }
  return options.application.complete(error);
}

}  // namespace

int runOverrides(CliContext& context) {
  OverridesOptions options;
  std::string error;
  const bool parsed = parseOptions(context.arguments, options, &error);
  if (const std::optional<int> answer = answerBeforeWork(parsed, options.help, error, usage())) return *answer;

  HeadlessBrowser browser(stderr);
  TController& controller = browser.controller;
  if (const int result = loadApplication(context, options.application, browser.host, controller); result != kSuccess)
    return result;
  std::vector<OverrideRow> rows;
  switch (findOverrides(controller, *options.className, *options.item, rows)) {
    case OverridesOutcome::Done: break;
    case OverridesOutcome::NoClass:
      std::fprintf(stderr, "%s: no class %s\n", programName(), options.className->c_str());
      return kNotFound;
    case OverridesOutcome::NoItem:
      std::fprintf(stderr, "%s: %s has no event or function %s\n", programName(), options.className->c_str(),
                   options.item->c_str());
      return kNotFound;
    case OverridesOutcome::Cancelled: return kFailure;
  }
  for (const OverrideRow& row : rows)
    std::fprintf(stdout, "%s\t%d\t%s\n", outputField(row.ClassName).c_str(), row.Depth, row.Kind.c_str());
  if (std::fflush(stdout) != 0) return kFailure;
  return rows.empty() ? kNoHits : kSuccess;
}

}  // namespace tavimor::cli
