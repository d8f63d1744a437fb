#pragma once
// Our ORCA library as the tests call it: loaded from bin/ by the name the browser uses,
// with one session, and the C calls wrapped into C++ results.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "orca/orca_api.h"
#include "pbaccess/orca_functions.h"
#include "pbaccess/orca_session.h"
#include "platform/library_loader.h"
#include "settings/settings.h"

namespace tavimor::testing {

struct ListedEntry {
  std::string name;
  int32_t type = 0;
  int32_t created = 0;
  int32_t size = 0;
  std::string comment;
};

class OrcaClient {
 public:
  explicit OrcaClient(const std::string& dllName = kDefaultOrcaName);
  OrcaClient(const OrcaClient&) = delete;
  OrcaClient& operator=(const OrcaClient&) = delete;

  // Whether the library was loaded and a session opened; else error() says why.
  bool ready() const { return session_ && *session_; }
  const std::string& error() const { return error_; }

  void setCodePage(int codePage);
  void closeLibraryFiles();
  // The entry types (1 << type) whose directory records carry their comments.
  void setDirectoryComments(int32_t typeMask);
  int32_t list(const std::string& library, std::vector<ListedEntry>& entries, std::string* libraryComment = nullptr);
  int32_t info(const std::string& library, const std::string& name, int32_t type, PBORCA_ENTRYINFO& info);
  // Exports into a buffer of `bufferSize` bytes, or (0) of one that the size the entry
  // information gives always fills; the text is set on success.
  int32_t exportText(const std::string& library, const std::string& name, int32_t type, std::string& text,
                     int32_t bufferSize = 0);

  HPBORCA session() const { return session_ ? session_->handle() : nullptr; }
  PBORCA_LibraryDirectory_t directoryFunction() const { return api_.libraryDirectory; }

 private:
  std::unique_ptr<LoadedLibrary> library_;
  std::string error_;
  std::unique_ptr<OrcaSession> session_;  // declared after library_: closed before it is unloaded
  OrcaFunctions api_;
};

}  // namespace tavimor::testing
