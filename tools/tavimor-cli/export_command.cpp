// tavimor-cli export LIBRARY NAME TYPE: the entry's source text on standard output, as the
// ORCA library delivers it. TYPE is the entry type number, a source extension ("srw") or the
// type's word ("window").

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli_context.h"
#include "commands.h"
#include "platform/text/names.h"
#include "program_name.h"

namespace tavimor::cli {
namespace {

// By entry type number.
constexpr const char* kTypeExtensions[] = {"sra", "srd", "srf", "srm", "srq", "srs", "sru", "srw", "srp", "srj", "srx"};
constexpr const char* kTypeWords[] = {"application", "datawindow", "function", "menu",    "query",      "structure",
                                      "userobject",  "window",     "pipeline", "project", "proxyobject"};
static_assert(std::size(kTypeWords) == std::size(kTypeExtensions));
constexpr const char* kUsage =
    "usage: tavimor-cli export [--code-page N] LIBRARY NAME TYPE\n"
    "TYPE: the entry type number that list prints, the extension (srw) or the word (window)\n";
constexpr int32_t kMaxBuffer = 1 << 30;

bool parseType(const std::string& text, int32_t& type) {
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(kTypeExtensions)); ++i)
    if (sameName(text, kTypeExtensions[i]) || sameName(text, kTypeWords[i])) {
      type = i;
      return true;
    }
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < 0 || value > PBORCA_BINARY) return false;
  type = static_cast<int32_t>(value);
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
