// tavimor-cli grep APPLICATION [-i] [-w] [-E] [--code-only] PATTERN: loads the application as
// load does and searches the source of every entry as Find in Application does (with
// --code-only, matches in comments and strings do not count). Prints one line per
// matching line: entry, item locator (empty for the class itself), line as the Script pane
// counts it (empty where no script memo shows the line), column, text, separated by TABs.
// The load's status texts and message boxes go to standard error.
// Exits 0 with hits, 5 without, 2 on a usage error or an invalid pattern, else as load.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "application_load.h"
#include "browser/application_search.h"
#include "browser/controller.h"
#include "browser/headless_panes.h"
#include "browser/kept_texts.h"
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

// The first two fields of hit lines, escaped once for all the hits of one item of one entry.
class HitLineStart {
 public:
  const std::string& of(std::string_view entryName, const SearchHit& hit) {
    if (!start_.empty() && entryName == entry_ && hit.ItemKind == kind_ && hit.ControlName == control_ &&
        hit.ItemName == item_)
      return start_;
    entry_.assign(entryName);
    kind_ = hit.ItemKind;
    control_ = hit.ControlName;
    item_ = hit.ItemName;
    start_.clear();
    appendOutputField(start_, entryName);
    start_ += '\t';
    appendOutputField(start_, hitLocator(hit));
    start_ += '\t';
    return start_;
  }

 private:
  std::string entry_;
  SourceItemKind kind_ = SourceItemKind::Class;
  std::string control_;
  std::string item_;
  std::string start_;
};

// Appends the hit's output line to out.
void appendHitLine(std::string& out, HitLineStart& start, std::string_view entryName, const SearchHit& hit) {
  out += start.of(entryName, hit);
  char number[16];
  if (hit.InScript) out.append(number, std::to_chars(number, number + sizeof number, hit.Line).ptr);
  out += '\t';
  out.append(number, std::to_chars(number, number + sizeof number, hit.Column).ptr);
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
  const std::optional<SearchPattern> pattern = SearchPattern::compile(*options.pattern, options.search, error);
  if (!pattern) {
    std::fprintf(stderr, "%s: %s\n", programName(), invalidPatternText(error).c_str());
    return kUsageError;
  }

  HeadlessBrowser browser(stderr);
  TController& controller = browser.controller;
  // The search follows the load at once, so each source is searched as the load reads it,
  // and its hit lines are kept, as printed, until the search comes to the entry: every
  // entry is read once, and memory holds the lines rather than the sources. Entries whose
  // lines pass the budget are read again by the search.
  KeptTexts hitLines;
  size_t hitCount = 0;
  std::string lines;
  HitLineStart lineStart;
  controller.EntrySourceRead = [&](const std::string& name, std::string_view source) {
    lines.clear();
    forEachHit(source, *pattern, options.search.CodeOnly,
               [&](const SearchHit& hit) { appendHitLine(lines, lineStart, name, hit); });
    hitLines.keep(name, lines);
  };
  if (const int result = loadApplication(context, options.application, browser.host, controller); result != kSuccess)
    return result;
  controller.EntrySourceRead = nullptr;

  // Each entry's lines are printed as the search comes to it, so memory does not grow with
  // the hits of the entries searched now.
  auto printHits = [&](std::vector<SearchHit>& entryHits) {
    lines.clear();
    for (const SearchHit& hit : entryHits) appendHitLine(lines, lineStart, hit.EntryName, hit);
    std::fwrite(lines.data(), 1, lines.size(), stdout);
    hitCount += entryHits.size();
  };
  auto printKeptHits = [&](const std::string& name) {
    const std::optional<std::string_view> kept = hitLines.take(name);
    if (!kept) return false;
    std::fwrite(kept->data(), 1, kept->size(), stdout);
    hitCount += static_cast<size_t>(std::count(kept->begin(), kept->end(), '\n'));  // a line a hit
    return true;
  };
  const SearchOutcome outcome =
      SearchApplication(controller, *options.pattern, options.search, printHits, printKeptHits);
  if (std::fflush(stdout) != 0 || outcome != SearchOutcome::Completed) return kFailure;
  return hitCount == 0 ? kNoHits : kSuccess;
}

}  // namespace tavimor::cli
