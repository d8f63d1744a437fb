// A scripted stand-in for an ORCA library, built as a shared library and loaded by the
// library access like the real one. Tests script it through the FAKEORCA_ functions, which
// they reach by loading the same file (the process then shares one copy).
//
// Built several times: FAKEORCA_WITHOUT_EXPORT leaves out PBORCA_LibraryEntryExport,
// FAKEORCA_WITHOUT_CODEPAGE leaves out TAVIMOR_SetCodePage.

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "orca/orca_api.h"

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct Entry {
  std::string name;
  int32_t type;
  std::string comment;
  int32_t createTime;
  int32_t objectSize;
  std::string text;
};

struct Library {
  int32_t directoryResult = PBORCA_OK;
  std::vector<Entry> entries;
};

struct State {
  std::map<std::string, Library> libraries;
  std::map<std::string, int32_t> informationResults;  // entry name -> forced result
  std::map<std::string, int32_t> exportResults;
  std::map<std::string, int> calls;
  std::vector<std::string> paths;  // library path of every directory, information and export call
  int32_t codePage = 0;
  int openSessions = 0;
  int sessionToken = 0;
};

State& state() {
  static State s;
  return s;
}

bool validSession(HPBORCA session) { return session == &state().sessionToken && state().openSessions > 0; }

const Entry* findEntry(const char* library, const char* name, int32_t type) {
  auto lib = state().libraries.find(library ? library : "");
  if (lib == state().libraries.end() || !name) return nullptr;
  for (const Entry& e : lib->second.entries)
    if (e.name == name && e.type == type) return &e;
  return nullptr;
}

void copyComment(char* field, const std::string& comment) {
  std::strncpy(field, comment.c_str(), PBORCA_MAXCOMMENT);
  field[PBORCA_MAXCOMMENT] = '\0';
}

}  // namespace

// ---- scripting ----

FAKE_EXPORT void FAKEORCA_Reset() { state() = State{}; }

FAKE_EXPORT void FAKEORCA_AddLibrary(const char* library, int32_t directoryResult) {
  state().libraries[library].directoryResult = directoryResult;
}

FAKE_EXPORT void FAKEORCA_AddEntry(const char* library, const char* name, int32_t type, const char* comment,
                                   int32_t createTime, int32_t objectSize, const char* text) {
  state().libraries[library].entries.push_back({name, type, comment, createTime, objectSize, text});
}

FAKE_EXPORT void FAKEORCA_SetInformationResult(const char* name, int32_t result) {
  state().informationResults[name] = result;
}

FAKE_EXPORT void FAKEORCA_SetExportResult(const char* name, int32_t result) { state().exportResults[name] = result; }

FAKE_EXPORT int FAKEORCA_Calls(const char* function) { return state().calls[function]; }
FAKE_EXPORT int FAKEORCA_OpenSessions() { return state().openSessions; }
FAKE_EXPORT int32_t FAKEORCA_CodePage() { return state().codePage; }
FAKE_EXPORT int FAKEORCA_PathCount() { return static_cast<int>(state().paths.size()); }
FAKE_EXPORT const char* FAKEORCA_Path(int index) { return state().paths.at(index).c_str(); }

// ---- the ORCA interface ----

FAKE_EXPORT HPBORCA PBORCA_SessionOpen() {
  ++state().calls["PBORCA_SessionOpen"];
  ++state().openSessions;
  return &state().sessionToken;
}

FAKE_EXPORT void PBORCA_SessionClose(HPBORCA session) {
  ++state().calls["PBORCA_SessionClose"];
  if (validSession(session)) --state().openSessions;
}

FAKE_EXPORT int32_t PBORCA_LibraryDirectory(HPBORCA session, const char* libraryPath, char* commentBuffer,
                                            int32_t commentBufferSize, PBORCA_LISTPROC callback, void* userData) {
  ++state().calls["PBORCA_LibraryDirectory"];
  if (!validSession(session) || !libraryPath || !callback) return PBORCA_INVALIDPARMS;
  state().paths.push_back(libraryPath);
  auto lib = state().libraries.find(libraryPath);
  if (lib == state().libraries.end()) return PBORCA_LIBIOERROR;
  if (lib->second.directoryResult != PBORCA_OK) return lib->second.directoryResult;
  if (commentBuffer && commentBufferSize > 0) commentBuffer[0] = '\0';
  for (const Entry& e : lib->second.entries) {
    PBORCA_DIRENTRY record{};
    copyComment(record.szComments, e.comment);
    record.lCreateTime = e.createTime;
    record.lEntrySize = static_cast<int32_t>(e.text.size());
    record.lpszEntryName = e.name.c_str();
    record.otEntryType = e.type;
    callback(&record, userData);
  }
  return PBORCA_OK;
}

FAKE_EXPORT int32_t PBORCA_LibraryEntryInformation(HPBORCA session, const char* libraryPath, const char* entryName,
                                                   int32_t entryType, PBORCA_ENTRYINFO* info) {
  ++state().calls["PBORCA_LibraryEntryInformation"];
  if (!validSession(session) || !info) return PBORCA_INVALIDPARMS;
  state().paths.push_back(libraryPath);
  auto forced = state().informationResults.find(entryName ? entryName : "");
  if (forced != state().informationResults.end()) return forced->second;
  const Entry* e = findEntry(libraryPath, entryName, entryType);
  if (!e) return PBORCA_OBJNOTFOUND;
  copyComment(info->szComments, e->comment);
  info->lCreateTime = e->createTime;
  info->lObjectSize = e->objectSize;
  info->lSourceSize = static_cast<int32_t>(e->text.size());
  return PBORCA_OK;
}

#ifndef FAKEORCA_WITHOUT_EXPORT
FAKE_EXPORT int32_t PBORCA_LibraryEntryExport(HPBORCA session, const char* libraryPath, const char* entryName,
                                              int32_t entryType, char* buffer, int32_t bufferSize) {
  ++state().calls["PBORCA_LibraryEntryExport"];
  if (!validSession(session) || !buffer || bufferSize < 0) return PBORCA_INVALIDPARMS;
  state().paths.push_back(libraryPath);
  auto forced = state().exportResults.find(entryName ? entryName : "");
  if (forced != state().exportResults.end()) return forced->second;
  const Entry* e = findEntry(libraryPath, entryName, entryType);
  if (!e) return PBORCA_OBJNOTFOUND;
  if (e->text.size() + 1 > static_cast<size_t>(bufferSize)) return PBORCA_BUFFERTOOSMALL;
  std::memcpy(buffer, e->text.c_str(), e->text.size() + 1);
  return PBORCA_OK;
}
#endif

#ifndef FAKEORCA_WITHOUT_CODEPAGE
FAKE_EXPORT void TAVIMOR_SetCodePage(HPBORCA session, int32_t codePage) {
  ++state().calls["TAVIMOR_SetCodePage"];
  if (validSession(session)) state().codePage = codePage;
}
#endif
