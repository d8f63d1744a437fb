#include "pbaccess/library_orca.h"

#include <unordered_set>

#include "pbaccess/ole_access.h"
#include "pbaccess/orca_dll_access.h"

namespace tavimor {

TOrca::TOrca(const LibraryAccessContext& context, PathResolver resolvePath, OleAccessFactory oleAccess)
    : context_(context), resolvePath_(std::move(resolvePath)), oleAccess_(std::move(oleAccess)) {
  if (!resolvePath_) {
    // Library lists come from PB.INI and hold Windows paths; they name files in the prefix.
    resolvePath_ = [&prefix = context.prefix](const std::string& path) { return prefix.toLocalPath(path); };
  }
}

TOrca::~TOrca() { destroyRecords(); }

bool TOrca::OpenLibraryAccess() {
  UiHost& host = context_.host;
  host.setBusyCursor(true);
  access_.reset();
  orca_ = nullptr;
  bool bound = false;
  if (context_.settings.PblAccessOrca) {
    auto orca = std::make_unique<OrcaDllAccess>(context_, resolvePath_);
    if (orca->Open()) {
      orca_ = orca.get();
      access_ = std::move(orca);
      bound = true;
    }
  } else {
    context_.showStatus("Loading OLE Server");
    host.pumpMessages();
    std::unique_ptr<LibraryAccess> ole = oleAccess_ ? oleAccess_(context_) : nullptr;
    if (ole && ole->Open()) {
      access_ = std::move(ole);
      bound = true;
    } else if (!ole) {
      showMessage(host, oleLaunchFailureText(oleServerName(context_.settings.PBVersion)), "Configuration Problem");
    }
  }
  host.setBusyCursor(false);
  return bound;
}

void TOrca::OpenSession() {
  if (orca_) orca_->OpenSession();
}

void TOrca::destroyRecords() {
  if (entries_.empty()) return;
  // The controller may still refer to these records; it must not keep dangling references.
  std::unordered_set<const TLibEntryInfo*> records;
  for (const auto& item : entries_.items()) records.insert(item.info.get());
  for (EntryRef& ref : context_.entries)
    if (records.count(ref.Info)) ref.Info = nullptr;
  if (records.count(context_.currentEntry)) context_.currentEntry = nullptr;
  entries_.clear();
}

void TOrca::ReadDirectories() {
  destroyRecords();
  dataWindows_.clear();
  if (orca_) orca_->listDataWindowsInto(listsDataWindows_ ? &dataWindows_ : nullptr);
  if (!access_ || !access_->ReadDirectories(entries_)) return;
  context_.entries.clear();
  context_.entries.reserve(entries_.size());
  for (const auto& item : entries_.items()) context_.entries.push_back({item.name, item.info.get(), nullptr});
}

int32_t TOrca::ApplicationEntryOf(const std::string& libraryPath, std::string& name) {
  name.clear();
  return orca_ ? orca_->ApplicationEntryOf(libraryPath, name) : PBORCA_INVALIDPARMS;
}

bool TOrca::VerifyLibrary(const std::string& libraryPath) { return !orca_ || orca_->VerifyLibrary(libraryPath); }

int32_t TOrca::EntryInformation(const std::string& libraryPath, const std::string& name, int32_t entryType) {
  return orca_ ? orca_->EntryInformation(libraryPath, name, entryType) : PBORCA_INVALIDPARMS;
}

void TOrca::CloseLibraryFiles() {
  if (access_) access_->CloseLibraryFiles();
}

bool TOrca::ExportEntry(const std::string& name, std::string& buffer, bool withInformation) {
  TLibEntryInfo* entry = nullptr;
  return ExportEntry(name, buffer, withInformation, entry);
}

bool TOrca::ExportEntry(const std::string& name, std::string& buffer, bool withInformation, TLibEntryInfo*& entry) {
  const LibEntryList::Item* item = entries_.find(name);
  entry = item ? item->info.get() : nullptr;
  if (!item || !access_ || entry->LibraryIndex < 0 ||
      static_cast<size_t>(entry->LibraryIndex) >= context_.libraries.size()) {
    showMessage(context_.host, "Internal LibraryExport error.", "Library Export Failed!");
    buffer.clear();
    context_.cancelRequested = true;
    return false;
  }
  const std::string libraryPath = context_.libraries[entry->LibraryIndex];
  context_.showObjectName(item->name);
  context_.showLibraryName(libraryPath);
  if (!access_->ExportEntry(item->name, libraryPath, *entry, withInformation, buffer)) return false;
  entry->Name = item->name;
  return true;
}

bool TOrca::ExportDataWindow(const std::string& name, std::string& buffer) {
  buffer.clear();
  const LibEntryList::Item* item = dataWindows_.find(name);
  if (!item || !access_ || item->info->LibraryIndex < 0 ||
      static_cast<size_t>(item->info->LibraryIndex) >= context_.libraries.size())
    return false;
  const std::string libraryPath = context_.libraries[item->info->LibraryIndex];
  const bool wasCancelRequested = context_.cancelRequested;
  const bool exported = access_->ExportEntry(item->name, libraryPath, *item->info, false, buffer);
  // Showing one DataWindow is no operation that a failure could stop.
  context_.cancelRequested = wasCancelRequested;
  return exported;
}

}  // namespace tavimor
