// The exported C functions of our ORCA library, bound by name at run time.

#include <memory>

#include "orca/orca_api.h"
#include "orca/session.h"

#define TAVIMOR_ORCA_EXPORT extern "C" __attribute__((visibility("default")))

using tavimor::orca::Session;

namespace {

Session* sessionOf(HPBORCA handle) { return static_cast<Session*>(handle); }

}  // namespace

TAVIMOR_ORCA_EXPORT HPBORCA PBORCA_SessionOpen(void) {
  try {
    // The handle owns the session until PBORCA_SessionClose takes it back.
    return std::make_unique<Session>().release();
  } catch (...) {
    return nullptr;
  }
}

TAVIMOR_ORCA_EXPORT void PBORCA_SessionClose(HPBORCA session) { std::unique_ptr<Session> owned(sessionOf(session)); }

TAVIMOR_ORCA_EXPORT int32_t PBORCA_LibraryDirectory(HPBORCA session, const char* libraryPath, char* commentBuffer,
                                                    int32_t commentBufferSize, PBORCA_LISTPROC callback,
                                                    void* userData) {
  if (!session) return PBORCA_INVALIDPARMS;
  return sessionOf(session)->directory(libraryPath, commentBuffer, commentBufferSize, callback, userData);
}

TAVIMOR_ORCA_EXPORT int32_t PBORCA_LibraryEntryInformation(HPBORCA session, const char* libraryPath,
                                                           const char* entryName, int32_t entryType,
                                                           PBORCA_ENTRYINFO* info) {
  if (!session) return PBORCA_INVALIDPARMS;
  return sessionOf(session)->entryInformation(libraryPath, entryName, entryType, info);
}

TAVIMOR_ORCA_EXPORT int32_t PBORCA_LibraryEntryExport(HPBORCA session, const char* libraryPath, const char* entryName,
                                                      int32_t entryType, char* buffer, int32_t bufferSize) {
  if (!session) return PBORCA_INVALIDPARMS;
  return sessionOf(session)->exportEntry(libraryPath, entryName, entryType, buffer, bufferSize);
}

TAVIMOR_ORCA_EXPORT void TAVIMOR_SetCodePage(HPBORCA session, int32_t codePage) {
  if (session) sessionOf(session)->setCodePage(codePage);
}

TAVIMOR_ORCA_EXPORT void TAVIMOR_CloseLibraryFiles(HPBORCA session) {
  if (session) sessionOf(session)->closeLibraryFiles();
}

TAVIMOR_ORCA_EXPORT void TAVIMOR_SetDirectoryComments(HPBORCA session, int32_t typeMask) {
  if (session) sessionOf(session)->setDirectoryComments(static_cast<uint32_t>(typeMask));
}
