// tavimor-cli export LIBRARY NAME TYPE: the entry's source text on standard output, as the
// ORCA library delivers it. TYPE is the entry type number, a source extension ("srw") or the
// type's word ("window").

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli_context.h"
#include "commands.h"
#include "exchange/source_file_names.h"
#include "program_name.h"

namespace tavimor::cli {
namespace {

constexpr const char* kUsage =
    "usage: tavimor-cli export [--code-page N] LIBRARY NAME TYPE\n"
    "TYPE: the entry type number that list prints, the extension (srw) or the word (window)\n";
constexpr int32_t kMaxBuffer = 1 << 30;

// The entry type the user names, by number (up to the binary type), extension or word.
bool parseType(const std::string& text, int32_t& type) {
  const std::optional<std::int32_t> named = entryTypeNamed(text);
  if (!named || *named < 0 || *named > PBORCA_BINARY) return false;
  type = *named;
  return true;
}

}  // namespace

int runExport(CliContext& context) {
  int32_t type = 0;
  if (context.arguments.size() == 1 && context.arguments[0] == "--help") {
    std::fputs(kUsage, stdout);
    return kSuccess;
  }
  if (context.arguments.size() != 3 || !parseType(context.arguments[2], type)) {
    std::fputs(kUsage, stderr);
    return kUsageError;
  }
  OrcaBinding* orca = context.orca();
  if (!orca) return kFailure;
  const std::string& library = context.arguments[0];
  const std::string& name = context.arguments[1];

  // The entry information gives the size the library records; its UTF-8 text takes at most
  // three bytes per stored byte. The buffer grows should it still be short.
  int32_t size = 64 * 1024;
  PBORCA_ENTRYINFO info{};
  int32_t rc = orca->entryInformation(orca->session(), library.c_str(), name.c_str(), type, &info);
  if (rc != PBORCA_OK) {
    reportOrcaFailure("cannot read the entry information of " + name + " in " + library, rc);
    return kFailure;
  }
  if (info.lSourceSize >= 0 && info.lSourceSize < kMaxBuffer / 3) size = 3 * info.lSourceSize + 1;
  std::vector<char> buffer;
  for (;;) {
    buffer.assign(static_cast<size_t>(size), '\0');
    rc = orca->entryExport(orca->session(), library.c_str(), name.c_str(), type, buffer.data(), size);
    if (rc != PBORCA_BUFFERTOOSMALL || size >= kMaxBuffer / 2) break;
    size *= 2;
  }
  if (rc != PBORCA_OK) {
    reportOrcaFailure("cannot export " + name + " from " + library, rc);
    return kFailure;
  }
  std::string_view text(buffer.data());
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "%s: cannot write to standard output\n", programName());
    return kFailure;
  }
  return kSuccess;
}

}  // namespace tavimor::cli
