#pragma once
// The subcommands of tavimor-cli, one file each; main.cpp dispatches by name.

namespace tavimor::cli {

struct CliContext;

inline constexpr int kSuccess = 0;
inline constexpr int kFailure = 1;
inline constexpr int kUsageError = 2;
inline constexpr int kBackToSelection = 3;  // the load went back to application selection
inline constexpr int kNotFound = 4;         // the named class or item does not exist
inline constexpr int kNoHits = 5;           // grep found no hit

int runList(CliContext& context);
int runExport(CliContext& context);
int runLoad(CliContext& context);
int runGrep(CliContext& context);

}  // namespace tavimor::cli
