#include "pbaccess/orca_dll_access.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "pbaccess/lib_entry_list.h"
#include "platform/local_time.h"
#include "platform/text/names.h"

namespace tavimor {
namespace {

// The length of a text in a fixed field that a library may have left without terminator.
size_t fieldLength(const char* text, size_t capacity) { return strnlen(text, capacity); }

std::string loadFailureText(const std::string& dllName) {
  // LoadLibrary gives 0 when it fails; the text names that value.
  return "Tavimor Enterprise requires the PowerBuilder Enterprise Deveopment Environment. The module, " + dllName +
         " could not be loaded... LoadLibrary() Error=0"
         ".\r\n\r\nAn Error=0 indicates the DLL being loaded is a 16bit DLL when a 32bit is needed (Error=21 is the "
         "converse). Please check your Path(s) and Preferences."
         "\r\n\r\nThe \"Registry Update\" capability on the \"PB\" tab of the Preferences Dialog may correct this "
         "problem.";
}

std::string missingFunctionText(const std::string& dllName, const char* function) {
  return "Tavimor Enterprise requires the PowerBuilder Enterprise Development Environment. The module, " + dllName +
         " was loaded but does not provide the function " + function +
         ".\r\n\r\nPlease check your Path(s) and Preferences.";
}

// A library whose directory cannot be read is reported as missing only when its file is not
// there; a file that is there is damaged, and sending the user looking for it would mislead.
std::string libraryDirectoryErrorText(const std::string& shownPath, const std::string& localPath, int32_t rc) {
  std::error_code error;
  if (!std::filesystem::exists(localPath, error))
    return "The PBL named \"" + shownPath + "\" was not found. Perhaps the file has been moved or deleted.";
  return "The PBL named \"" + shownPath +
         "\" could not be read: it is damaged or is not a PowerBuilder library (ORCA result " + std::to_string(rc) +
         ").";
}

}  // namespace

OrcaDllAccess::OrcaDllAccess(const LibraryAccessContext& context, PathResolver resolvePath)
    : context_(context), resolvePath_(std::move(resolvePath)) {}

// session_ is declared after module_, so the session is closed before the library goes and
// the library can free what it holds.
OrcaDllAccess::~OrcaDllAccess() = default;

bool OrcaDllAccess::Open() {
  context_.showStatus("Loading ORCA...");
  context_.host.pumpMessages();
  const std::string& dllName = context_.settings.OrcaName;
  std::string error;
  std::unique_ptr<LoadedLibrary> module = LoadedLibrary::open(dllName, &error);
  if (!module) {
    showMessage(context_.host, loadFailureText(dllName), "Configuration Problem");
    return false;
  }

  // All five are bound before any is called: a library that lacks one is never used.
  OrcaFunctions api;
  if (const char* missing = bindOrcaFunctions(*module, api)) {
    showMessage(context_.host, missingFunctionText(dllName, missing), "Configuration Problem");
    return false;
  }

  module_ = std::move(module);
  api_ = api;
  return true;
}

void OrcaDllAccess::OpenSession() {
  if (session_ || !api_.sessionOpen) return;
  session_ = std::make_unique<OrcaSession>(api_);
  if (!*session_) {
    session_.reset();
    return;
  }
  sessionCodePage_ = 0;
  applyCodePage();
}

void OrcaDllAccess::applyCodePage() {
  if (!session_ || !api_.setCodePage || sessionCodePage_ == context_.settings.CodePage) return;
  sessionCodePage_ = context_.settings.CodePage;
  api_.setCodePage(session(), sessionCodePage_);
}

std::string OrcaDllAccess::localPath(const std::string& libraryPath) const {
  return resolvePath_ ? resolvePath_(libraryPath) : libraryPath;
}

bool OrcaDllAccess::ReadDirectories(LibEntryList& list) {
  if (!api_.libraryDirectory) return false;
  OpenSession();
  applyCodePage();  // a code page chosen in the Preferences counts from the next load on
  // A class's comment comes with its export; only listed DataWindows take theirs from here.
  wantDirectoryComments(dataWindowList_ ? 1 << PBORCA_DATAWINDOW : 0);
  for (size_t position = 1; position < context_.libraries.size(); ++position) {
    // Copied: pumping runs user commands, and the list must not be held across it.
    std::string path = context_.libraries[position];
    context_.showLibraryName(path);
    char progress[64];
    std::snprintf(progress, sizeof progress, "Reading PBL %d of %d", static_cast<int>(position),
                  static_cast<int>(context_.libraries.size() - 1));
    context_.showStatus(progress);
    context_.host.pumpMessages();
    if (context_.cancelRequested) return false;

    currentLibraryIndex_ = static_cast<int16_t>(position);
    currentLibraryPath_ = path;
    readingInto_ = &list;
    char comment[PBORCA_MAXCOMMENT + 1] = {};
    int32_t rc = api_.libraryDirectory(session(), localPath(path).c_str(), comment, sizeof comment,
                                       &OrcaDllAccess::directoryCallback, this);
    readingInto_ = nullptr;
    if (callbackError_) std::rethrow_exception(std::exchange(callbackError_, nullptr));
    if (rc != PBORCA_OK) {
      reportDirectoryError(path, rc);
      return false;
    }
  }
  return true;
}

void OrcaDllAccess::wantDirectoryComments(int32_t typeMask) {
  if (session_ && api_.setDirectoryComments) api_.setDirectoryComments(session(), typeMask);
}

void OrcaDllAccess::CloseLibraryFiles() {
  if (session_ && api_.closeLibraryFiles) api_.closeLibraryFiles(session());
}

int32_t OrcaDllAccess::ApplicationEntryOf(const std::string& libraryPath, std::string& name) {
  name.clear();
  if (!api_.libraryDirectory) return PBORCA_INVALIDPARMS;
  OpenSession();
  applyCodePage();
  wantDirectoryComments(0);
  auto collect = [](PBORCA_DIRENTRY* entry, void* userData) {
    auto* found = static_cast<std::string*>(userData);
    if (entry && entry->lpszEntryName && entry->otEntryType == PBORCA_APPLICATION && found->empty())
      *found = entry->lpszEntryName;
  };
  char comment[PBORCA_MAXCOMMENT + 1] = {};
  return api_.libraryDirectory(session(), localPath(libraryPath).c_str(), comment, sizeof comment, collect, &name);
}

bool OrcaDllAccess::VerifyLibrary(const std::string& libraryPath) {
  std::string ignored;
  const int32_t rc = ApplicationEntryOf(libraryPath, ignored);
  if (rc == PBORCA_OK) return true;
  reportDirectoryError(libraryPath, rc);
  return false;
}

void OrcaDllAccess::reportDirectoryError(const std::string& path, int32_t rc) {
  showMessage(context_.host, libraryDirectoryErrorText(path, localPath(path), rc), "ORCA LibraryDirectory Error");
}

void OrcaDllAccess::directoryCallback(PBORCA_DIRENTRY* entry, void* userData) {
  auto* self = static_cast<OrcaDllAccess*>(userData);
  if (!self || !entry || !self->readingInto_ || self->callbackError_) return;
  try {
    self->addDirectoryEntry(*entry);
  } catch (...) {
    self->callbackError_ = std::current_exception();
  }
}

bool OrcaDllAccess::isWanted(int32_t entryType, const std::string& name) const {
  const Settings& s = context_.settings;
  switch (entryType) {
    case PBORCA_APPLICATION:
      return s.ExportApplication && sameName(name, context_.currentAppName) &&
             sameName(currentLibraryPath_, context_.libraries.front());
    case PBORCA_FUNCTION:
    case PBORCA_STRUCTURE: return s.ExportGlobals;
    case PBORCA_MENU: return s.ExportMenus;
    case PBORCA_USEROBJECT: return s.ExportUserObjects;
    case PBORCA_WINDOW: return s.ExportWindows;
    default: return false;
  }
}

void OrcaDllAccess::addDirectoryEntry(const PBORCA_DIRENTRY& entry) {
  if (!entry.lpszEntryName) return;
  std::string name = entry.lpszEntryName;
  if (entry.otEntryType == PBORCA_DATAWINDOW && dataWindowList_) {
    auto record = std::make_unique<TLibEntryInfo>();
    record->EntryType = entry.otEntryType;
    record->LibraryIndex = currentLibraryIndex_;
    record->Modified = localDateTimeOrDefault(entry.lCreateTime);
    record->EntrySize = entry.lEntrySize;
    const size_t commentLength = fieldLength(entry.szComments, sizeof entry.szComments);
    if (commentLength > 0) record->Comment = std::string(entry.szComments, commentLength);
    dataWindowList_->add(std::move(name), std::move(record));
    return;
  }
  if (!isWanted(entry.otEntryType, name)) return;
  auto record = std::make_unique<TLibEntryInfo>();
  record->EntryType = entry.otEntryType;
  record->LibraryIndex = currentLibraryIndex_;
  // The first library on the list wins; a later one with the same name is a duplicate.
  if (!readingInto_->add(name, std::move(record))) context_.duplicates.push_back(name + " in " + currentLibraryPath_);
}

bool OrcaDllAccess::skipsDamage(int32_t rc, const std::string& name, const std::string& libraryPath) {
  if (!context_.settings.SkipDamagedEntries || (rc != PBORCA_BADLIBRARY && rc != PBORCA_LIBIOERROR)) return false;
  context_.damagedEntries.push_back(name + " in " + libraryPath + " (ORCA result " + std::to_string(rc) + ")");
  return true;
}

int32_t OrcaDllAccess::EntryInformation(const std::string& libraryPath, const std::string& name, int32_t entryType) {
  if (!api_.entryInformation) return PBORCA_INVALIDPARMS;
  OpenSession();
  info_ = {};
  return api_.entryInformation(session(), localPath(libraryPath).c_str(), name.c_str(), entryType, &info_);
}

bool OrcaDllAccess::ExportEntry(const std::string& name, const std::string& libraryPath, TLibEntryInfo& entry,
                                bool withInformation, std::string& buffer) {
  UiHost& host = context_.host;
  if (withInformation) {
    int32_t rc = EntryInformation(libraryPath, name, entry.EntryType);
    if (skipsDamage(rc, name, libraryPath)) {
      buffer.clear();
      return false;
    }
    if (rc != PBORCA_OK) {
      showMessage(
          host, "LibEntryInformation failed for object: " + name + ". The return code was: " + std::to_string(rc) + ".",
          "LibraryEntryInformation");
      context_.cancelRequested = true;
      return false;
    }
  }

  const size_t capacity = context_.settings.MaxObjectSize > 0 ? context_.settings.MaxObjectSize : 0;
  if (exportAreaSize_ != capacity || !exportArea_) {
    exportArea_ = std::make_unique_for_overwrite<char[]>(capacity + 1);
    exportAreaSize_ = capacity;
  }
  exportArea_[0] = '\0';
  int32_t rc = api_.entryExport ? api_.entryExport(session(), localPath(libraryPath).c_str(), name.c_str(),
                                                   entry.EntryType, exportArea_.get(), static_cast<int32_t>(capacity))
                                : PBORCA_INVALIDPARMS;
  if (skipsDamage(rc, name, libraryPath)) {
    buffer.clear();
    return false;
  }
  if (rc != PBORCA_OK) {
    showMessage(host,
                "Tavimor was unable to export object: " + name +
                    ". The return code from Library Export was: " + std::to_string(static_cast<int16_t>(rc)) +
                    ". A -10 indicates that the Preference for MaxObjectSize is too small.",
                "Library Export Failed!");
    buffer.clear();
    context_.cancelRequested = true;
    return false;
  }
  buffer.assign(exportArea_.get(), fieldLength(exportArea_.get(), capacity));

  if (withInformation) {
    entry.Modified = localDateTimeOrDefault(info_.lCreateTime);
    entry.EntrySize = info_.lObjectSize;
    entry.SourceSize = info_.lSourceSize;
    size_t commentLength = fieldLength(info_.szComments, sizeof info_.szComments);
    if (commentLength > 0)
      entry.Comment = std::string(info_.szComments, commentLength);
    else
      entry.Comment.reset();
  }
  return true;
}

}  // namespace tavimor
