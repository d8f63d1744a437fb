#include <cstdio>
#include <cstdlib>

#include "cli_context.h"
#include "pbaccess/orca_connection.h"
#include "platform/text/code_page.h"
#include "program_name.h"
#include "settings/settings.h"

namespace tavimor::cli {
namespace {

// The order in which a missing function is looked for, so that the first one is named.
constexpr const char* kBindingOrder[] = {kOrcaSessionOpen, kOrcaSessionClose, kOrcaLibraryDirectory,
                                         kOrcaLibraryEntryInformation, kOrcaLibraryEntryExport};

}  // namespace

std::unique_ptr<OrcaBinding> OrcaBinding::open(const std::string& dllName, int codePage, std::string* error) {
  std::unique_ptr<OrcaConnection> connection = OrcaConnection::open(dllName, codePage, error, kBindingOrder);
  if (!connection) return nullptr;
  std::unique_ptr<OrcaBinding> binding(new OrcaBinding());
  binding->libraryDirectory = connection->api().libraryDirectory;
  binding->entryInformation = connection->api().entryInformation;
  binding->entryExport = connection->api().entryExport;
  binding->connection_ = std::move(connection);
  return binding;
}

std::string orcaResultMeaning(int32_t code) {
  switch (code) {
    case PBORCA_OK: return "success";
    case PBORCA_INVALIDPARMS: return "invalid parameters";
    case PBORCA_DUPOPERATION: return "duplicate operation";
    case PBORCA_OBJNOTFOUND: return "object not found";
    case PBORCA_BADLIBRARY: return "bad library (not a library, or damaged)";
    case PBORCA_LIBLISTNOTSET: return "library list not set";
    case PBORCA_LIBNOTINLIST: return "library not in the library list";
    case PBORCA_LIBIOERROR: return "library I/O error";
    case PBORCA_OBJEXISTS: return "object exists";
    case PBORCA_INVALIDNAME: return "invalid name";
    case PBORCA_BUFFERTOOSMALL: return "buffer too small";
    case PBORCA_COMPERROR: return "compile error";
    case PBORCA_LINKERROR: return "link error";
    case PBORCA_CURRAPPLNOTSET: return "current application not set";
    default: return "unknown result code";
  }
}

void reportOrcaFailure(const std::string& what, int32_t code) {
  std::fprintf(stderr, "%s: %s: %d (%s)\n", programName(), what.c_str(), static_cast<int>(code),
               orcaResultMeaning(code).c_str());
}

bool setCodePage(CliContext& context, const char* text) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (*text == '\0' || *end != '\0' || !isSupportedCodePage(static_cast<int>(value))) return false;
  context.codePage = static_cast<int>(value);
  context.codePageGiven = true;
  return true;
}

OrcaBinding* CliContext::orca() {
  if (!tried_) {
    tried_ = true;
    std::string error;
    orca_ = OrcaBinding::open(kDefaultOrcaName, codePage, &error);
    if (!orca_) std::fprintf(stderr, "%s: %s\n", programName(), error.c_str());
  }
  return orca_.get();
}

}  // namespace tavimor::cli
