#pragma once
// What the library access is given by its owner (the controller): the UI host, the settings,
// the Wine prefix that library paths resolve in, the application's library list, and the lists
// and flags a directory read or an export fills. The references stay valid while the access
// lives.

#include <string>
#include <vector>

#include "model/entry_ref.h"
#include "platform/ui_host.h"
#include "platform/wine_prefix.h"
#include "settings/settings.h"

namespace tavimor {

struct TLibEntryInfo;

struct LibraryAccessContext {
  UiHost& host;
  const Settings& settings;
  const WinePrefix& prefix;
  const std::string& currentAppName;
  const std::vector<std::string>& libraries;  // [0] application library, then the library search path
  std::vector<EntryRef>& entries;             // replaced by each directory read
  std::vector<std::string>& duplicates;       // "name in later-library-path"
  // With SkipDamagedEntries, the entries whose export failed on damage, each "name in library
  // (ORCA result code)"; the export reported nothing and asked for no cancel.
  std::vector<std::string>& damagedEntries;
  TLibEntryInfo*& currentEntry;  // the entry being exported by the running load
  bool& cancelRequested;
  std::string& lastStatusText;

  // Status cells 0, 1 and 2 (at most 255 characters each); cell 0 is remembered.
  void showStatus(const std::string& text) const;
  void showObjectName(const std::string& text) const;
  void showLibraryName(const std::string& text) const;
};

// The text a status cell shows of `text`: its first 255 characters.
std::string statusCellText(const std::string& text);

}  // namespace tavimor
