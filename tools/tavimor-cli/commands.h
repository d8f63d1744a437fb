#pragma once
// The subcommands of tavimor-cli, one file each; main.cpp dispatches by name.

namespace tavimor::cli {

struct CliContext;

inline constexpr int kSuccess = 0;
inline constexpr int kFailure = 1;
inline constexpr int kUsageError = 2;

int runList(CliContext& context);
int runExport(CliContext& context);
int runLoad(CliContext& context);

}  // namespace tavimor::cli
