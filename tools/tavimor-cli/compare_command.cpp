// tavimor-cli compare --left APPLICATION --right APPLICATION [--ignore-whitespace]
// [--ignore-comments]: the two applications compared by entry name, then within an object by
// item. Prints "< NAME", "> NAME" and "~ NAME" for objects only left, only right and changed;
// under a changed object "  <", "  >" or "  ~" and the item, then its unified diff indented
// by four blanks. The loads' status texts go to standard error.
// Exits 0 when the two are the same, 6 when they differ, 1 when a side could not be read.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "application_libraries.h"
#include "cli_context.h"
#include "commands.h"
#include "exchange/application_compare.h"
#include "headless_host.h"
#include "platform/text/output_field.h"
#include "program_name.h"

namespace tavimor::cli {
namespace {

struct CompareOptions {
  ApplicationOptions left;
  ApplicationOptions right;
  bool leftGiven = false;
  bool rightGiven = false;
  TextNormalisation normalisation;
  bool help = false;
};

std::string usage() {
  return "usage: tavimor-cli compare --left APPLICATION --right APPLICATION [--ignore-whitespace] "
         "[--ignore-comments]\n"
         "APPLICATION: " +
         ApplicationOptions::usage() +
         "\neach side's options run to the next --left or --right, or to a -- of their own\n";
}

bool parseOptions(const std::vector<std::string>& arguments, CompareOptions& options, std::string* error) {
  ApplicationOptions* side = nullptr;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    if (arg == "--left" || arg == "--right") {
      side = arg == "--left" ? &options.left : &options.right;
      (arg == "--left" ? options.leftGiven : options.rightGiven) = true;
      continue;
    }
    if (arg == "--ignore-whitespace" || arg == "--ignore-comments") {
      (arg == "--ignore-whitespace" ? options.normalisation.IgnoreWhitespace : options.normalisation.IgnoreComments) =
          true;
      continue;
    }
    if (arg == "--help") {
      options.help = true;
      continue;
    }
    if (arg == "--") {
      side = nullptr;
      continue;
    }
    if (side) {
      switch (side->take(arguments, i, error)) {
        case ApplicationOptions::Take::Taken: continue;
        case ApplicationOptions::Take::Invalid: return false;
        case ApplicationOptions::Take::NotOurs: break;
      }
    }
    *error = "unknown option " + arg;
    return false;
  }
  if (options.help) return true;
  if (!options.leftGiven || !options.rightGiven) {
    *error = "--left and --right are both needed";
    return false;
  }
  std::string sideError;
  if (!options.left.complete(&sideError)) {
    *error = "--left: " + sideError;
    return false;
  }
  if (!options.right.complete(&sideError)) {
    *error = "--right: " + sideError;
    return false;
  }
  return true;
}

// One side's objects; kSuccess, else the exit status (the reason printed).
int readSide(const CliContext& context, const ApplicationOptions& options, ApplicationSources& sources) {
  HeadlessBrowser browser(stderr);
  std::vector<std::string> libraries;
  if (const int result = applicationLibraries(context, options, browser, libraries); result != kSuccess)
    return result == kBackToSelection ? kFailure : result;
  std::unique_ptr<LibrarySource> source = openLibrarySource(browser);
  if (!source) return kFailure;
  sources = readApplicationSources(*source, libraries);
  for (const std::string& failure : sources.Failed)
    std::fprintf(stderr, "%s: %s\n", programName(), outputField(failure).c_str());
  return sources.Failed.empty() ? kSuccess : kFailure;
}

char marker(Difference kind) {
  switch (kind) {
    case Difference::OnlyLeft: return '<';
    case Difference::OnlyRight: return '>';
    case Difference::Changed: return '~';
  }
  return '~';
}

}  // namespace

int runCompare(CliContext& context) {
  CompareOptions options;
  std::string error;
  const bool parsed = parseOptions(context.arguments, options, &error);
  if (const std::optional<int> answer = answerBeforeWork(parsed, options.help, error, usage())) return *answer;

  ApplicationSources left, right;
  if (const int result = readSide(context, options.left, left); result != kSuccess) return result;
  if (const int result = readSide(context, options.right, right); result != kSuccess) return result;

  const std::vector<ObjectDifference> differences =
      compareApplications(left.Objects, right.Objects, options.normalisation);
  for (const ObjectDifference& object : differences) {
    std::printf("%c %s\n", marker(object.Kind), outputField(object.Name).c_str());
    for (const ItemDifference& item : object.Items) {
      std::printf("  %c %s\n", marker(item.Kind), outputField(item.Label).c_str());
      for (const std::string& line : item.Diff) std::printf("    %s\n", line.c_str());
    }
  }
  if (std::fflush(stdout) != 0) return kFailure;
  return differences.empty() ? kSuccess : kDifferent;
}

}  // namespace tavimor::cli
