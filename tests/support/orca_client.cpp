#include "support/orca_client.h"

#include <algorithm>
#include <cstring>

namespace tavimor::testing {

OrcaClient::OrcaClient(const std::string& dllName) {
  library_ = LoadedLibrary::open(dllName, &error_, TAVIMOR_BIN_DIR);
  if (!library_) return;
  auto open = reinterpret_cast<PBORCA_SessionOpen_t>(library_->symbol(kOrcaSessionOpen));
  close_ = reinterpret_cast<PBORCA_SessionClose_t>(library_->symbol(kOrcaSessionClose));
  directory_ = reinterpret_cast<PBORCA_LibraryDirectory_t>(library_->symbol(kOrcaLibraryDirectory));
  info_ = reinterpret_cast<PBORCA_LibraryEntryInformation_t>(library_->symbol(kOrcaLibraryEntryInformation));
  export_ = reinterpret_cast<PBORCA_LibraryEntryExport_t>(library_->symbol(kOrcaLibraryEntryExport));
  setCodePage_ = reinterpret_cast<TAVIMOR_SetCodePage_t>(library_->symbol(kOrcaSetCodePage));
  if (!open || !close_ || !directory_ || !info_ || !export_ || !setCodePage_) {
    error_ = library_->path() + " lacks a function";
    return;
  }
  session_ = open();
  if (!session_) error_ = "no session";
}

OrcaClient::~OrcaClient() {
  if (session_) close_(session_);
}

void OrcaClient::setCodePage(int codePage) { setCodePage_(session_, codePage); }

int32_t OrcaClient::list(const std::string& library, std::vector<ListedEntry>& entries, std::string* libraryComment) {
  entries.clear();
  char comment[PBORCA_MAXCOMMENT + 1];
  std::memset(comment, 'x', sizeof comment);
  auto collect = [](PBORCA_DIRENTRY* record, void* data) {
    auto* out = static_cast<std::vector<ListedEntry>*>(data);
    out->push_back({record->lpszEntryName, record->otEntryType, record->lCreateTime, record->lEntrySize,
                    record->szComments});
  };
  int32_t rc = directory_(session_, library.c_str(), comment, sizeof comment, collect, &entries);
  if (libraryComment && rc == PBORCA_OK) *libraryComment = comment;
  return rc;
}

int32_t OrcaClient::info(const std::string& library, const std::string& name, int32_t type, PBORCA_ENTRYINFO& info) {
  return info_(session_, library.c_str(), name.c_str(), type, &info);
}

int32_t OrcaClient::exportText(const std::string& library, const std::string& name, int32_t type, std::string& text,
                               int32_t bufferSize) {
  if (bufferSize == 0) {
    PBORCA_ENTRYINFO entry{};
    int32_t rc = info(library, name, type, entry);
    if (rc != PBORCA_OK) return rc;
    bufferSize = entry.lSourceSize + 1;
  }
  std::string buffer(static_cast<size_t>(std::max(bufferSize, 1)), '\x7f');
  int32_t rc = export_(session_, library.c_str(), name.c_str(), type, buffer.data(), bufferSize);
  if (rc == PBORCA_OK) text.assign(buffer.c_str());
  return rc;
}

}  // namespace tavimor::testing
