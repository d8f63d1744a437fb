#pragma once
// The subcommands of tavimor-cli, one file each; main.cpp dispatches by name.

#include <cstdio>
#include <optional>
#include <string>

#include "program_name.h"

namespace tavimor::cli {

struct CliContext;

inline constexpr int kSuccess = 0;
inline constexpr int kFailure = 1;
inline constexpr int kUsageError = 2;
inline constexpr int kBackToSelection = 3;  // the load went back to application selection
inline constexpr int kNotFound = 4;         // the named class or item does not exist
inline constexpr int kNoHits = 5;           // grep, refs, overrides or unused found nothing
inline constexpr int kDifferent = 6;        // compare: the two applications differ

int runList(CliContext& context);
int runExport(CliContext& context);
int runLoad(CliContext& context);
int runGrep(CliContext& context);
int runDataWindows(CliContext& context);
int runRefs(CliContext& context);
int runOverrides(CliContext& context);
int runUnused(CliContext& context);
int runExportAll(CliContext& context);
int runCompare(CliContext& context);
int runListObjects(CliContext& context);
int runListScripts(CliContext& context);
int runListExternals(CliContext& context);
int runListControls(CliContext& context);

// What a command answers before its work: a usage error (the program's name and the reason,
// then the usage, on standard error) when its arguments did not parse, the usage on standard
// output for --help; nothing when the command goes on.
inline std::optional<int> answerBeforeWork(bool parsed, bool help, const std::string& error, const std::string& usage,
                                           const char* program = programName()) {
  if (!parsed) {
    std::fprintf(stderr, "%s: %s\n%s", program, error.c_str(), usage.c_str());
    return kUsageError;
  }
  if (help) {
    std::fputs(usage.c_str(), stdout);
    return kSuccess;
  }
  return std::nullopt;
}

}  // namespace tavimor::cli
