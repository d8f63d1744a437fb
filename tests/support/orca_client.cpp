#include "support/orca_client.h"

#include <algorithm>
#include <cstring>

namespace tavimor::testing {

OrcaClient::OrcaClient(const std::string& dllName) {
  library_ = LoadedLibrary::open(dllName, &error_, TAVIMOR_BIN_DIR);
  if (!library_) return;
  // The tests need our code-page function as well.
  if (bindOrcaFunctions(*library_, api_) || !api_.setCodePage) {
    error_ = library_->path() + " lacks a function";
    return;
  }
  session_ = std::make_unique<OrcaSession>(api_);
  if (!*session_) error_ = "no session";
}

void OrcaClient::setCodePage(int codePage) { api_.setCodePage(session(), codePage); }

void OrcaClient::closeLibraryFiles() { api_.closeLibraryFiles(session()); }

void OrcaClient::setDirectoryComments(int32_t typeMask) { api_.setDirectoryComments(session(), typeMask); }

int32_t OrcaClient::list(const std::string& library, std::vector<ListedEntry>& entries, std::string* libraryComment) {
  entries.clear();
  char comment[PBORCA_MAXCOMMENT + 1];
  std::memset(comment, 'x', sizeof comment);
  auto collect = [](PBORCA_DIRENTRY* record, void* data) {
    auto* out = static_cast<std::vector<ListedEntry>*>(data);
    out->push_back(
        {record->lpszEntryName, record->otEntryType, record->lCreateTime, record->lEntrySize, record->szComments});
  };
  int32_t rc = api_.libraryDirectory(session(), library.c_str(), comment, sizeof comment, collect, &entries);
  if (libraryComment && rc == PBORCA_OK) *libraryComment = comment;
  return rc;
}

int32_t OrcaClient::info(const std::string& library, const std::string& name, int32_t type, PBORCA_ENTRYINFO& info) {
  return api_.entryInformation(session(), library.c_str(), name.c_str(), type, &info);
}

int32_t OrcaClient::exportText(const std::string& library, const std::string& name, int32_t type, std::string& text,
                               int32_t bufferSize) {
  if (bufferSize == 0) {
    PBORCA_ENTRYINFO entry{};
    int32_t rc = info(library, name, type, entry);
    if (rc != PBORCA_OK) return rc;
    bufferSize = 3 * entry.lSourceSize + 1;  // each stored byte gives at most three of UTF-8
  }
  std::string buffer(static_cast<size_t>(std::max(bufferSize, 1)), '\x7f');
  int32_t rc = api_.entryExport(session(), library.c_str(), name.c_str(), type, buffer.data(), bufferSize);
  if (rc == PBORCA_OK) text.assign(buffer.c_str());
  return rc;
}

}  // namespace tavimor::testing
