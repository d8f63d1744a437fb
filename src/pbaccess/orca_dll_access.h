#pragma once
// Library access through an ORCA library loaded at run time by the name of the OrcaName
// setting: PowerBuilder's own DLL, or ours (src/orca), which has the same C interface.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "orca/orca_api.h"
#include "pbaccess/library_access.h"
#include "pbaccess/library_access_context.h"
#include "pbaccess/orca_functions.h"
#include "pbaccess/orca_session.h"
#include "platform/library_loader.h"

namespace tavimor {

class OrcaDllAccess : public LibraryAccess {
 public:
  OrcaDllAccess(const LibraryAccessContext& context, PathResolver resolvePath);
  ~OrcaDllAccess() override;  // closes the session, then unloads the library
  OrcaDllAccess(const OrcaDllAccess&) = delete;
  OrcaDllAccess& operator=(const OrcaDllAccess&) = delete;

  bool Open() override;
  bool ReadDirectories(LibEntryList& list) override;
  bool ExportEntry(const std::string& name, const std::string& libraryPath, TLibEntryInfo& entry, bool withInformation,
                   std::string& buffer) override;
  void CloseLibraryFiles() override;

  // Opens a session unless one is open and gives it the code page of ANSI libraries.
  void OpenSession();
  // Gives the session the CodePage setting when it has another one.
  void applyCodePage();

  // The name of the first application entry of the library at `libraryPath` (empty when it
  // holds none); the ORCA result code of reading its directory.
  int32_t ApplicationEntryOf(const std::string& libraryPath, std::string& name);
  // Reads the library's directory; false after the "ORCA LibraryDirectory Error" box.
  bool VerifyLibrary(const std::string& libraryPath);

  // While set, ReadDirectories also lists the DataWindow entries into `list` (the first of a
  // name wins; a later one is no duplicate of the class list).
  void listDataWindowsInto(LibEntryList* list) { dataWindowList_ = list; }

  // Reads the information record of one entry; the ORCA result code.
  int32_t EntryInformation(const std::string& libraryPath, const std::string& name, int32_t entryType);
  const PBORCA_ENTRYINFO& entryInformation() const { return info_; }

 private:
  static void directoryCallback(PBORCA_DIRENTRY* entry, void* userData);
  void addDirectoryEntry(const PBORCA_DIRENTRY& entry);
  // With SkipDamagedEntries, records an export that failed on damage (-4, -7) and says so.
  bool skipsDamage(int32_t rc, const std::string& name, const std::string& libraryPath);
  bool isWanted(int32_t entryType, const std::string& name) const;
  // Which entry types' directory records should carry their comments (1 << type each).
  void wantDirectoryComments(int32_t typeMask);
  void reportDirectoryError(const std::string& path, int32_t rc);
  std::string localPath(const std::string& libraryPath) const;
  HPBORCA session() const { return session_ ? session_->handle() : nullptr; }

  LibraryAccessContext context_;
  PathResolver resolvePath_;
  std::unique_ptr<LoadedLibrary> module_;
  OrcaFunctions api_;
  std::unique_ptr<OrcaSession> session_;  // opened at the first read
  int32_t sessionCodePage_ = 0;           // the code page the session was given last
  PBORCA_ENTRYINFO info_{};

  // The library whose directory is being read, for the callback.
  int16_t currentLibraryIndex_ = 0;
  std::string currentLibraryPath_;
  LibEntryList* readingInto_ = nullptr;
  LibEntryList* dataWindowList_ = nullptr;
  std::exception_ptr callbackError_;  // an exception may not unwind through the library

  // Receives the export; its text is then copied into the caller's buffer, so that each
  // export costs the text's length rather than a clear of the whole MaxObjectSize.
  std::unique_ptr<char[]> exportArea_;
  size_t exportAreaSize_ = 0;
};

}  // namespace tavimor
