// tavimor-cli grep APPLICATION [-i] [-w] [-E] [--code-only] PATTERN: loads the application as
// load does and searches the source of every entry as Find in Application does (with
// --code-only, matches in comments and strings do not count). Prints one line per
// matching line: entry, item locator (empty for the class itself), line as the Script pane
// counts it (empty where no script memo shows the line), column, text, separated by TABs.
// The load's status texts and message boxes go to standard error.
// Exits 0 with hits, 5 without, 2 on a usage error or an invalid pattern, else as load.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "application_load.h"
#include "browser/application_search.h"
#include "browser/controller.h"
#include "browser/headless_panes.h"
#include "cli_context.h"
#include "commands.h"
#include "headless_host.h"
#include "platform/text/output_field.h"
#include "program_name.h"

namespace tavimor::cli {
namespace {

struct GrepOptions {
  ApplicationOptions application;
  SearchOptions search{true, false, false};
  std::optional<std::string> pattern;
  bool help = false;
};

std::string usage() {
  return "usage: tavimor-cli grep " + ApplicationOptions::usage() + " [-i] [-w] [-E] [--code-only] PATTERN\n";
}

bool parseOptions(const std::vector<std::string>& arguments, GrepOptions& options, std::string* error) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    switch (options.application.take(arguments, i, error)) {
      case ApplicationOptions::Take::Taken: continue;
      case ApplicationOptions::Take::Invalid: return false;
      case ApplicationOptions::Take::NotOurs: break;
    }
    const std::string& arg = arguments[i];
    if (arg == "-i") {
      options.search.MatchCase = false;
    } else if (arg == "-w") {
      options.search.WholeWord = true;
    } else if (arg == "-E") {
      options.search.RegularExpression = true;
    } else if (arg == "--code-only") {
      options.search.CodeOnly = true;
    } else if (arg == "--help") {
      options.help = true;
    } else if (arg.starts_with("-") && arg.size() > 1) {
      *error = "unknown option " + arg;
      return false;
    } else if (options.pattern) {
      *error = "only one PATTERN can be given";
      return false;
    } else {
      options.pattern = arg;
    }
  }
  if (options.help) return true;
  if (!options.pattern) {
    *error = "PATTERN is needed";
    return false;
  }
  return options.application.complete(error);
}

// Appends the hit's output line to out.
void appendHitLine(std::string& out, const SearchHit& hit) {
  appendOutputField(out, hit.EntryName);
  out += '\t';
  appendOutputField(out, hitLocator(hit));
  out += '\t';
  if (hit.InScript) out += std::to_string(hit.Line);
  out += '\t';
  out += std::to_string(hit.Column);
  out += '\t';
  appendOutputField(out, hit.Text);
  out += '\n';
}

}  // namespace

int runGrep(CliContext& context) {
  GrepOptions options;
  std::string error;
  const bool parsed = parseOptions(context.arguments, options, &error);
  if (const std::optional<int> answer = answerBeforeWork(parsed, options.help, error, usage())) return *answer;
  // An invalid pattern is told before anything is loaded.
  if (!SearchPattern::compile(*options.pattern, options.search, error)) {
    std::fprintf(stderr, "%s: %s\n", programName(), invalidPatternText(error).c_str());
    return kUsageError;
  }

  HeadlessBrowser browser(stderr);
  TController& controller = browser.controller;
  // The search follows the load at once, so the source the load read is searched as it is.
  controller.KeepEntrySources = true;
  if (const int result = loadApplication(context, options.application, browser.host, controller); result != kSuccess)
    return result;

  // Each entry's hits are printed as soon as they are found, so memory does not grow with them.
  size_t hitCount = 0;
  std::string lines;
  const SearchOutcome outcome =
      SearchApplication(controller, *options.pattern, options.search, [&](std::vector<SearchHit>& hits) {
        lines.clear();
        for (const SearchHit& hit : hits) appendHitLine(lines, hit);
        std::fwrite(lines.data(), 1, lines.size(), stdout);
        hitCount += hits.size();
      });
  if (std::fflush(stdout) != 0 || outcome != SearchOutcome::Completed) return kFailure;
  return hitCount == 0 ? kNoHits : kSuccess;
}

}  // namespace tavimor::cli
