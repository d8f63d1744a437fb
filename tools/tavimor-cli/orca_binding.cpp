#include <cstdio>

#include "cli_context.h"

namespace tavimor::cli {
namespace {

// The name the browser loads by default (its OrcaName setting).
constexpr const char* kDefaultOrcaName = "PBORC050.DLL";

template <typename Function>
bool bind(const LoadedLibrary& library, const char* name, Function& target, std::string* error) {
  target = reinterpret_cast<Function>(library.symbol(name));
  if (!target && error) *error = library.path() + " lacks the function " + name;
  return target != nullptr;
}

}  // namespace

std::unique_ptr<OrcaBinding> OrcaBinding::open(const std::string& dllName, int codePage, std::string* error) {
  std::string loadError;
  auto library = LoadedLibrary::open(dllName, &loadError, executableDirectory());
  if (!library) {
    if (error) *error = "cannot load " + dllName + ": " + loadError;
    return nullptr;
  }
  std::unique_ptr<OrcaBinding> binding(new OrcaBinding());
  PBORCA_SessionOpen_t sessionOpen = nullptr;
  if (!bind(*library, kOrcaSessionOpen, sessionOpen, error) ||
      !bind(*library, kOrcaSessionClose, binding->sessionClose_, error) ||
      !bind(*library, kOrcaLibraryDirectory, binding->libraryDirectory, error) ||
      !bind(*library, kOrcaLibraryEntryInformation, binding->entryInformation, error) ||
      !bind(*library, kOrcaLibraryEntryExport, binding->entryExport, error))
    return nullptr;
  binding->session_ = sessionOpen();
  if (!binding->session_) {
    if (error) *error = "cannot open an ORCA session";
    return nullptr;
  }
  // The code-page function is our own addition; another ORCA library may lack it.
  if (auto setCodePage = reinterpret_cast<TAVIMOR_SetCodePage_t>(library->symbol(kOrcaSetCodePage)))
    setCodePage(binding->session_, codePage);
  binding->library_ = std::move(library);
  return binding;
}

OrcaBinding::~OrcaBinding() {
  if (session_ && sessionClose_) sessionClose_(session_);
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
  std::fprintf(stderr, "tavimor-cli: %s: %d (%s)\n", what.c_str(), static_cast<int>(code),
               orcaResultMeaning(code).c_str());
}

OrcaBinding* CliContext::orca() {
  if (!tried_) {
    tried_ = true;
    std::string error;
    orca_ = OrcaBinding::open(kDefaultOrcaName, codePage, &error);
    if (!orca_) std::fprintf(stderr, "tavimor-cli: %s\n", error.c_str());
  }
  return orca_.get();
}

}  // namespace tavimor::cli
