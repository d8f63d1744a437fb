// tavimor-cli refs APPLICATION NAME [--item LOCATOR]: loads the application as load does,
// builds the reference index and prints one line per reference to NAME (a class, a global
// function or a global variable) or, with --item, to that member of the class, in grep's
// form: entry, item locator, line as the Script pane counts it (empty where no script memo
// shows it), column, text, separated by TABs. Exits 0 with references, 5 without, 4 when
// the application has no such class or member.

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
#include "references/index_build.h"
#include "references/reference_query.h"

namespace tavimor::cli {
namespace {

struct RefsOptions {
  ApplicationOptions application;
  std::optional<std::string> name;
  std::string item;
  bool help = false;
};

std::string usage() { return "usage: tavimor-cli refs " + ApplicationOptions::usage() + " NAME [--item LOCATOR]\n"; }

bool parseOptions(const std::vector<std::string>& arguments, RefsOptions& options, std::string* error) {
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
    } else if (options.name) {
      *error = "only one NAME can be given";
      return false;
    } else {
      options.name = arg;
    }
  }
  if (options.help) return true;
  if (!options.name) {
    *error = "NAME is needed";
    return false;
  }
  return options.application.complete(error);
}

}  // namespace

int runRefs(CliContext& context) {
  RefsOptions options;
  std::string error;
  const bool parsed = parseOptions(context.arguments, options, &error);
  if (const std::optional<int> answer = answerBeforeWork(parsed, options.help, error, usage())) return *answer;

  HeadlessBrowser browser(stderr);
  TController& controller = browser.controller;
  if (const int result = loadApplication(context, options.application, browser.host, controller); result != kSuccess)
    return result;
  const ReferenceIndex* index = referenceIndex(controller);
  if (!index) return kFailure;
  ReferenceTarget target;
  switch (findReferenceTarget(*index, *options.name, options.item, target)) {
    case TargetLookup::Found: break;
    case TargetLookup::NoClass:
      std::fprintf(stderr, "%s: no class or global variable %s\n", programName(), options.name->c_str());
      return kNotFound;
    case TargetLookup::NoItem:
      std::fprintf(stderr, "%s: %s has no item %s\n", programName(), options.name->c_str(), options.item.c_str());
      return kNotFound;
  }
  const std::vector<ReferenceHit> hits = referenceHits(controller, *index, referencesTo(*index, target));
  for (const ReferenceHit& hit : hits) {
    const std::string line = hit.InScript ? std::to_string(hit.Line) : std::string();
    std::fprintf(stdout, "%s\t%s\t%s\t%d\t%s\n", outputField(hit.EntryName).c_str(), outputField(hit.Locator).c_str(),
                 line.c_str(), hit.Column, outputField(hit.Text).c_str());
  }
  if (std::fflush(stdout) != 0) return kFailure;
  return hits.empty() ? kNoHits : kSuccess;
}

}  // namespace tavimor::cli
