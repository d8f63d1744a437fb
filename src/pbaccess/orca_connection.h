#pragma once
// An ORCA library loaded from beside the executable, its functions bound and one session open
// in its code page: what the command-line tools and the exports need of ORCA.

#include <memory>
#include <span>
#include <string>

#include "orca/orca_api.h"
#include "pbaccess/orca_functions.h"
#include "pbaccess/orca_session.h"
#include "platform/library_loader.h"

namespace tavimor {

class OrcaConnection {
 public:
  // Loads `dllName`, binds its functions (the first of `order` it lacks is named in *error)
  // and opens a session. Null, with the reason in *error, when any of that fails.
  static std::unique_ptr<OrcaConnection> open(const std::string& dllName, int codePage, std::string* error,
                                              std::span<const char* const> order = kOrcaRequiredFunctions);
  OrcaConnection(const OrcaConnection&) = delete;
  OrcaConnection& operator=(const OrcaConnection&) = delete;
  ~OrcaConnection() = default;

  const OrcaFunctions& api() const { return api_; }
  HPBORCA session() const { return session_->handle(); }

 private:
  OrcaConnection() = default;
  std::unique_ptr<LoadedLibrary> library_;
  OrcaFunctions api_;
  std::unique_ptr<OrcaSession> session_;  // declared after library_: closed before it is unloaded
};

}  // namespace tavimor
