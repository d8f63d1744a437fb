// tavimor-cli list LIBRARY...: one line per object with source: name, entry type,
// modification time (seconds since 1970 UTC) and comment, separated by tabs.

#include <cstdio>
#include <string>
#include <string_view>

#include "cli_context.h"
#include "commands.h"

namespace tavimor::cli {
namespace {

// Comments may hold line ends (real libraries have them) and tabs; each becomes one space
// (a CR LF pair too) so that every object stays on one line. Names get the same treatment,
// for the damaged library whose name bytes run into other data.
std::string oneLine(std::string_view comment) {
  std::string out;
  for (size_t i = 0; i < comment.size(); ++i) {
    char c = comment[i];
    if (c == '\r' && i + 1 < comment.size() && comment[i + 1] == '\n') ++i;
    out.push_back(c == '\r' || c == '\n' || c == '\t' ? ' ' : c);
  }
  return out;
}

void printEntry(PBORCA_DIRENTRY* entry, void*) {
  std::printf("%s\t%d\t%d\t%s\n", oneLine(entry->lpszEntryName).c_str(), static_cast<int>(entry->otEntryType),
              static_cast<int>(entry->lCreateTime), oneLine(entry->szComments).c_str());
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
