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
#include "named_item_arguments.h"
#include "platform/text/output_field.h"
#include "program_name.h"
#include "references/index_build.h"
#include "references/reference_query.h"

namespace tavimor::cli {
namespace {

std::string usage() { return "usage: tavimor-cli refs " + ApplicationOptions::usage() + " NAME [--item LOCATOR]\n"; }

bool parseOptions(const std::vector<std::string>& arguments, ApplicationOptions& application,
                  NamedItemArguments& target, bool& help, std::string* error) {
  if (!parseApplicationArguments(arguments, application, help, error, target.taker("NAME"))) return false;
  if (help || target.name) return true;
  *error = "NAME is needed";
  return false;
}

}  // namespace

int runRefs(CliContext& context) {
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
  const ReferenceIndex* index = referenceIndex(controller);
  if (!index) return kFailure;
  const std::string item = target.item.value_or("");
  ReferenceTarget referenced;
  switch (findReferenceTarget(*index, *target.name, item, referenced)) {
    case TargetLookup::Found: break;
    case TargetLookup::NoClass:
      std::fprintf(stderr, "%s: no class or global variable %s\n", programName(), target.name->c_str());
      return kNotFound;
    case TargetLookup::NoItem:
      std::fprintf(stderr, "%s: %s has no item %s\n", programName(), target.name->c_str(), item.c_str());
      return kNotFound;
  }
  const std::vector<ReferenceHit> hits = referenceHits(controller, *index, referencesTo(*index, referenced));
  for (const ReferenceHit& hit : hits) {
    const std::string line = hit.InScript ? std::to_string(hit.Line) : std::string();
    std::fprintf(stdout, "%s\t%s\t%s\t%d\t%s\n", outputField(hit.EntryName).c_str(), outputField(hit.Locator).c_str(),
                 line.c_str(), hit.Column, outputField(hit.Text).c_str());
  }
  if (std::fflush(stdout) != 0) return kFailure;
  return hits.empty() ? kNoHits : kSuccess;
}

}  // namespace tavimor::cli
