#pragma once
// One ORCA session over bound ORCA functions: opened on construction, closed on destruction.
// The functions (and the library they come from) must outlive the session.

#include "orca/orca_api.h"
#include "pbaccess/orca_functions.h"

namespace tavimor {

class OrcaSession {
 public:
  explicit OrcaSession(const OrcaFunctions& api)
      : close_(api.sessionClose), handle_(api.sessionOpen ? api.sessionOpen() : nullptr) {}
  ~OrcaSession() {
    if (handle_ && close_) close_(handle_);
  }
  OrcaSession(const OrcaSession&) = delete;
  OrcaSession& operator=(const OrcaSession&) = delete;

  // Null when the library refused to open a session.
  HPBORCA handle() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

 private:
  PBORCA_SessionClose_t close_;
  HPBORCA handle_;
};

}  // namespace tavimor
