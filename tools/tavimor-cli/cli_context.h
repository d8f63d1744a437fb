#pragma once
// What every tavimor-cli subcommand gets: the bound ORCA library with an open session, the
// code page for ANSI libraries, and the arguments after the subcommand's name.

#include <memory>
#include <string>
#include <vector>

#include "orca/orca_api.h"
#include "pbaccess/orca_connection.h"

namespace tavimor::cli {

// The ORCA library's functions, bound by name, and one open session.
class OrcaBinding {
 public:
  // Loads `dllName` from the executable's directory. On failure returns null with a
  // message in *error.
  static std::unique_ptr<OrcaBinding> open(const std::string& dllName, int codePage, std::string* error);
  ~OrcaBinding() = default;
  OrcaBinding(const OrcaBinding&) = delete;
  OrcaBinding& operator=(const OrcaBinding&) = delete;

  HPBORCA session() const { return connection_->session(); }
  PBORCA_LibraryDirectory_t libraryDirectory = nullptr;
  PBORCA_LibraryEntryInformation_t entryInformation = nullptr;
  PBORCA_LibraryEntryExport_t entryExport = nullptr;

 private:
  OrcaBinding() = default;
  std::unique_ptr<OrcaConnection> connection_;
};

// The meaning of an ORCA result code, as in "object not found".
std::string orcaResultMeaning(int32_t code);

// Prints "tavimor-cli: <what>: <code> (<meaning>)" on standard error.
void reportOrcaFailure(const std::string& what, int32_t code);

struct CliContext {
  int codePage = 1252;
  bool codePageGiven = false;          // --code-page was given: for load it overrides the CodePage setting
  std::vector<std::string> arguments;  // after the subcommand's name, options removed
  // Binds the ORCA library on first use; null (with the reason printed) when it cannot.
  OrcaBinding* orca();

 private:
  std::unique_ptr<OrcaBinding> orca_;
  bool tried_ = false;
};

// The reason given when --code-page's value is not a code page the ORCA library converts.
inline constexpr const char* kCodePageError =
    "--code-page needs a code page number (874, 932, 936, 949, 950, 1250 to 1258)";

// Takes --code-page's value into the context; false when it is not a code page the ORCA
// library converts (such a code page would silently be read as 1252).
bool setCodePage(CliContext& context, const char* text);

}  // namespace tavimor::cli
