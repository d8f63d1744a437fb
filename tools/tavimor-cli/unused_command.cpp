// tavimor-cli unused APPLICATION: loads the application as load does, builds the reference
// index and prints one line per candidate for removal: kind, name, owner (a class's library,
// a member's class), why, separated by TABs. Exits 0 with candidates, 5 without.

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
#include "references/unused_code.h"

namespace tavimor::cli {
namespace {

std::string usage() { return "usage: tavimor-cli unused " + ApplicationOptions::usage() + "\n"; }

}  // namespace

int runUnused(CliContext& context) {
  ApplicationOptions options;
  bool help = false;
  std::string error;
  const bool parsed = parseApplicationArguments(context.arguments, options, help, &error);
  if (const std::optional<int> answer = answerBeforeWork(parsed, help, error, usage())) return *answer;

  HeadlessBrowser browser(stderr);
  TController& controller = browser.controller;
  if (const int result = loadApplication(context, options, browser.host, controller); result != kSuccess) return result;
  const ReferenceIndex* index = referenceIndex(controller);
  if (!index) return kFailure;
  const std::vector<UnusedCandidate> candidates = unusedCode(*index);
  for (const UnusedCandidate& candidate : candidates)
    std::fprintf(stdout, "%s\t%s\t%s\t%s\n", candidate.Kind.c_str(), outputField(candidate.Name).c_str(),
                 outputField(candidate.Owner).c_str(), outputField(candidate.Why).c_str());
  if (std::fflush(stdout) != 0) return kFailure;
  return candidates.empty() ? kNoHits : kSuccess;
}

}  // namespace tavimor::cli
