#pragma once
// The coordinator of the browser. It owns the process-wide state, the settings, the
// application's lists and the fonts.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "browser/app_state.h"
#include "browser/application_index.h"
#include "browser/browser_host.h"
#include "browser/datawindow_catalog.h"
#include "browser/datawindow_users.h"
#include "hierarchy/hierarchy_analyser.h"
#include "model/entry_ref.h"
#include "model/object_manager.h"
#include "parser/parser_context.h"
#include "pbaccess/library_access_context.h"
#include "pbaccess/library_orca.h"
#include "platform/wine_prefix.h"
#include "settings/settings_record.h"

namespace tavimor {

struct TLibEntryInfo;
class TParser;
class TpRoot;

class TController : public SettingsRecord {
 public:
  explicit TController(BrowserHost& host);
  ~TController();
  TController(const TController&) = delete;
  TController& operator=(const TController&) = delete;

  BrowserHost& host() { return host_; }

  // Status cells 0, 1 and 2; texts are at most 255 characters.
  void ShowStatus(const std::string& text);
  void ShowObjectName(const std::string& text);
  void ShowLibraryName(const std::string& text);

  // Frees the object model of the current load and clears every reference into it (entry
  // objects, the globals object, the selected class and script, the Ancestor history).
  void discardObjectModel();

  // What the settings store reads and writes (settings, RecentClasses, the fonts), with the
  // settings file's place in state.
  SettingsContext settingsContext() { return {host_, state, state.PbIniPath, *this}; }

  // What the parser reads of the controller: the host, the settings, the globals object, the
  // object manager and the cancel flag.
  ParserContext parserContext() { return {host_, settings, GlobalsObject, ObjectManager, state.CancelRequested}; }

  // What the library access reads and fills of the controller.
  LibraryAccessContext libraryAccessContext() {
    return {host_,      settings,       Prefix,       state.CurrentAppName,  Libraries,           Entries,
            Duplicates, DamagedEntries, CurrentEntry, state.CancelRequested, state.LastStatusText};
  }

  AppState state;
  // The Windows installation looked at: PB.INI, WIN.INI, the registry and Windows paths.
  WinePrefix Prefix = WinePrefix::fromEnvironment();

  TLibEntryInfo* CurrentEntry = nullptr;  // the entry being exported by the running load
  // The Ancestor/Descendent history: [0] the script selected in a pane, [k + 1] the
  // AncestorLink of [k]; HistoryDepth is the highest filled index, HistoryPosition the one shown.
  // It grows with the ancestor chain, so Ancestor stays available while the shown entry is inherited.
  std::vector<TpRoot*> ScriptHistory;
  int HistoryPosition = 0;
  int HistoryDepth = 0;
  TpRoot* CurrentScriptObject = nullptr;  // the model object whose script was selected last
  std::vector<std::string> Libraries;     // [0] application library, then the library search path
  std::vector<EntryRef> Entries;
  std::vector<std::string> Duplicates;      // "name in later-library-path"
  std::vector<std::string> DamagedEntries;  // "name in library (ORCA result code)", left out by a load
  std::string ExportBuffer;                 // one entry's source text (at most MaxObjectSize bytes)
  // The DataWindow objects of the load, sorted by name (not entries: they are not classes).
  std::vector<DataWindowEntry> DataWindows;
  // Every DataWindow use of the load, once a complete search has found them.
  std::optional<std::vector<DataWindowUse>> DataWindowUses;
  // Whether a load lists the DataWindows (a benchmark compares the load without).
  bool ListDataWindows = true;
  // Given each entry's exported source as the load reads it, for a caller that uses the
  // source at once (the command line's grep searches it there, so that no entry is read
  // twice). The window never sets it: each of its searches reads the libraries as they are now.
  std::function<void(const std::string& name, std::string_view source)> EntrySourceRead;

  // Owner of every entry object of the current load; replaced at each load.
  std::unique_ptr<TObjectManager> ObjectManager;
  // The "globals" entry object of the current load (owned by ObjectManager), or none.
  TpLibObject* GlobalsObject = nullptr;
  // The reference index of the current load, built on first use; null until then.
  std::unique_ptr<ApplicationIndex> References;
  // The class hierarchy analyser, created with the controller and kept.
  std::unique_ptr<TcAnalyser> Analyser = std::make_unique<TcAnalyser>();
  // The parser of exported entry source, created with the controller and kept.
  std::unique_ptr<TParser> Parser;
  // The library access; created afresh and bound by kStepBindLibraryAccess. Declared last so that it
  // goes first and can release the controller's references to its entry records.
  std::unique_ptr<TOrca> Orca;

 private:
  BrowserHost& host_;
};

}  // namespace tavimor
