// tavimor-cli list LIBRARY...: one line per object with source: name, entry type,
// modification time (seconds since 1970 UTC) and comment, separated by tabs. Names and
// comments (real comments hold line ends and tabs) are printed as output fields.

#include <cstdio>
#include <string>

#include "cli_context.h"
#include "commands.h"
#include "platform/text/output_field.h"

namespace tavimor::cli {
namespace {

void printEntry(PBORCA_DIRENTRY* entry, void*) {
  std::printf("%s\t%d\t%d\t%s\n", outputField(entry->lpszEntryName).c_str(), static_cast<int>(entry->otEntryType),
              static_cast<int>(entry->lCreateTime), outputField(entry->szComments).c_str());
}

}  // namespace

int runList(CliContext& context) {
  constexpr const char* kUsage = "usage: tavimor-cli list [--code-page N] LIBRARY...\n";
  if (context.arguments.size() == 1 && context.arguments[0] == "--help") {
    std::fputs(kUsage, stdout);
    return kSuccess;
  }
  if (context.arguments.empty()) {
    std::fputs(kUsage, stderr);
    return kUsageError;
  }
  OrcaBinding* orca = context.orca();
  if (!orca) return kFailure;
  for (const std::string& library : context.arguments) {
    char comment[PBORCA_MAXCOMMENT + 1] = {};
    int32_t rc = orca->libraryDirectory(orca->session(), library.c_str(), comment, sizeof comment, printEntry, nullptr);
    if (rc != PBORCA_OK) {
      std::fflush(stdout);
      reportOrcaFailure("cannot read the directory of " + library, rc);
      return kFailure;
    }
  }
  return std::fflush(stdout) == 0 ? kSuccess : kFailure;
}

}  // namespace tavimor::cli
