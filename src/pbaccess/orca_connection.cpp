#include "pbaccess/orca_connection.h"

namespace tavimor {

std::unique_ptr<OrcaConnection> OrcaConnection::open(const std::string& dllName, int codePage, std::string* error,
                                                     std::span<const char* const> order) {
  std::unique_ptr<OrcaConnection> connection(new OrcaConnection());
  std::string loadError;
  connection->library_ = LoadedLibrary::open(dllName, &loadError, executableDirectory());
  if (!connection->library_) {
    if (error) *error = "cannot load " + dllName + ": " + loadError;
    return nullptr;
  }
  if (const char* missing = bindOrcaFunctions(*connection->library_, connection->api_, order)) {
    if (error) *error = connection->library_->path() + " lacks the function " + missing;
    return nullptr;
  }
  connection->session_ = std::make_unique<OrcaSession>(connection->api_);
  if (!*connection->session_) {
    if (error) *error = "cannot open an ORCA session";
    return nullptr;
  }
  // The code-page function is our own addition; another ORCA library may lack it.
  if (connection->api_.setCodePage) connection->api_.setCodePage(connection->session(), codePage);
  return connection;
}

}  // namespace tavimor
