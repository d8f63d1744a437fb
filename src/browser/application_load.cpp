#include "browser/application_load.h"

#include <algorithm>
#include <string>
#include <utility>

#include "browser/class_selection.h"
#include "browser/controller.h"
#include "browser/datawindow_catalog.h"
#include "browser/entry_lookup.h"
#include "browser/info_window_texts.h"
#include "browser/operation.h"
#include "browser/progress_shown.h"
#include "browser/step_dispatcher.h"
#include "browser/target_selection.h"
#include "parser/parser.h"
#include "pbaccess/pb_ini.h"
#include "platform/text/names.h"

namespace tavimor {
namespace {

// Applications, functions and structures are always read in full: they hold the globals.
bool isFullParseType(int32_t entryType) { return entryType == 0 || entryType == 2 || entryType == 5; }

bool hasEntryNamed(const std::vector<EntryRef>& entries, const std::string& name) {
  return std::any_of(entries.begin(), entries.end(), [&](const EntryRef& e) { return sameName(e.Name, name); });
}

int progressPercent(size_t done, size_t count) { return static_cast<int>(done * 100 / count); }

std::string progressText(size_t done, size_t count) {
  return "Exporting... " + std::to_string(progressPercent(done, count)) + "%";
}

// The model object of one exported entry, from its record.
TpLibObject* newEntryObject(TController& controller, const TLibEntryInfo& record) {
  TpLibObject* object = controller.ObjectManager->NewLibObject();
  object->LibraryIndex = record.LibraryIndex;
  object->Modified = record.Modified;
  object->EntrySize = record.EntrySize;
  object->SourceSize = record.SourceSize;
  object->Comment = record.Comment.value_or(std::string());
  object->EntryType = record.EntryType;
  object->Name = record.Name;
  object->Kind = kindOfEntryType(record.EntryType);
  return object;
}

// Parses one entry. A full parse that failed has reported its fault; the entry keeps what
// was recorded and counts as parsed, since reading it again would add the same members
// twice. A cancelled parse leaves nothing behind, so that no one links to a half-read entry.
ParseResult parseEntry(TController& controller, TpLibObject& object, bool full) {
  ParseResult result = controller.Parser->ParseEntry(object, controller.ExportBuffer, full);
  if (result == ParseResult::Failed && full) object.Parsed = true;
  if (result == ParseResult::Cancelled) object.clearParsedContent();
  return result;
}

// The end of a load that ran to its end: a close of the main window asked for while it ran
// (which also requested the cancel) is carried out now.
void finishLoad(TController& controller) {
  if (controller.state.ClosePending)
    CancelOperation(controller);
  else
    EndOperation(controller);
}

constexpr const char* kDamagedEntriesCaption = "Damaged Entries";

std::string damagedEntriesText(const std::vector<std::string>& lines) {
  std::string text = "These entries could not be read and were left out:";
  for (const std::string& line : lines) text += "\r\n" + line;
  return text;
}

}  // namespace

void sizeExportBuffer(TController& controller) {
  controller.ExportBuffer.clear();
  controller.ExportBuffer.reserve(static_cast<size_t>(std::max<int32_t>(controller.settings.MaxObjectSize, 0)) + 1);
}

void LoadApplication(TController& controller) {
  BrowserHost& host = controller.host();
  AppState& state = controller.state;
  const Settings& settings = controller.settings;
  // A second load inside a running operation would free the model that operation uses.
  if (state.Busy) return;

  if (host.objectInfoOpen()) host.showObjectInfo("");
  sizeExportBuffer(controller);

  controller.ShowStatus("Clearing Old App...");
  controller.discardObjectModel();

  controller.ShowStatus("Reading PBL Directories");
  controller.ShowObjectName("");
  controller.Entries.clear();
  controller.Duplicates.clear();
  controller.DamagedEntries.clear();

  BeginOperation(controller);
  if (controller.Orca) {
    controller.Orca->setListsDataWindows(controller.ListDataWindows);
    controller.Orca->ReadDirectories();
  }
  listDataWindows(controller);

  if (controller.Entries.empty()) {
    if (state.CancelRequested && state.ClosePending) {
      CancelOperation(controller);  // the main window was closed while the directories were read
      return;
    }
    host.postStep(kStepSelectApplication);
    EndOperation(controller);
    return;
  }

  if (settings.ExportApplication && !state.StandInApplication &&
      !hasEntryNamed(controller.Entries, state.CurrentAppName)) {
    const std::string applicationLibrary = controller.Libraries.empty() ? std::string() : controller.Libraries[0];
    // An application of a target has no entry in PB.INI to remove.
    if (state.TargetSource.empty())
      ConfirmPbIniCleanup(controller.host(), controller.state.PbIniPath, settings.CodePage, state.CurrentAppName,
                          applicationLibrary, applicationLibrary, true);
    else
      showMessage(host, applicationMissingText(state.CurrentAppName, applicationLibrary), kApplicationMissingCaption);
    host.postStep(kStepSelectApplication);
    EndOperation(controller);
    return;
  }

  controller.ObjectManager = std::make_unique<TObjectManager>();
  controller.GlobalsObject = controller.ObjectManager->newGlobalsObject();

  const size_t count = controller.Entries.size();
  ProgressShown progress(host);
  for (size_t i = 0; i < count; ++i) {
    host.pumpMessages();
    if (state.CancelRequested) return CancelOperation(controller);

    // Entries is only read while the loop pumps, so the reference stays valid.
    const std::string name = controller.Entries[i].Name;
    controller.CurrentEntry = controller.Entries[i].Info;
    const bool full =
        (controller.CurrentEntry && isFullParseType(controller.CurrentEntry->EntryType)) || settings.ParseUpFront;
    controller.ShowStatus(progressText(i + 1, count));
    host.showProgress(progressPercent(i + 1, count));
    controller.ShowObjectName(name);

    const size_t damagedBefore = controller.DamagedEntries.size();
    const bool exported =
        controller.Orca && controller.Orca->ExportEntry(name, controller.ExportBuffer, full, controller.CurrentEntry);
    host.pumpMessages();
    // A damaged entry skipped by the access gets no object and is left out below.
    if (!exported && !state.CancelRequested && controller.DamagedEntries.size() > damagedBefore) continue;
    // A failed export has told the user why and asked for the stop.
    if (!exported || !controller.CurrentEntry || state.CancelRequested) return CancelOperation(controller);

    TpLibObject* object = newEntryObject(controller, *controller.CurrentEntry);
    controller.Entries[i].Object = object;
    // A cancel inside the last entry's parse would otherwise go unnoticed.
    if (parseEntry(controller, *object, full) == ParseResult::Cancelled) return CancelOperation(controller);
    if (controller.EntrySourceRead) controller.EntrySourceRead(name, controller.ExportBuffer);
  }

  if (!controller.DamagedEntries.empty())
    std::erase_if(controller.Entries, [](const EntryRef& e) { return e.Object == nullptr; });
  controller.Entries.push_back({"globals", nullptr, controller.GlobalsObject});
  sortEntries(controller.Entries);

  const std::string hierarchy = controller.Analyser->BuildHierarchyText(controller.Entries);
  host.createClassesPane();
  host.pumpMessages();
  host.fillClassTree(hierarchy);
  if (!settings.MdiPanes) host.addPaneMenuItems();

  host.pumpMessages();
  controller.ShowStatus("Objects = " + std::to_string(controller.Entries.size()) +
                        (controller.Duplicates.empty() ? "" : " (Dups)") +
                        (state.StandInApplication ? standInNote(state.CurrentAppName) : std::string()));
  host.pumpMessages();
  if (!controller.DamagedEntries.empty())
    showMessage(host, damagedEntriesText(controller.DamagedEntries), kDamagedEntriesCaption);
  finishLoad(controller);
  // A refreshed application shows the class it showed before, when it still has it, and
  // the items its panes showed.
  const std::string reselect = std::exchange(state.ClassToReselect, {});
  const ShownItems items = std::exchange(state.ItemsToReselect, {});
  if (reselect.empty() || state.ClosePending || !FindClassObject(controller, reselect)) return;
  SelectClass(controller, reselect);
  if (!items.empty() && state.CurrentClassName == reselect) host.showItemsAgain(items);
}

void EnsureParsed(TController& controller, TpLibObject& object) {
  if (object.Parsed) return;
  BrowserHost& host = controller.host();
  AppState& state = controller.state;
  // This may run inside an operation that is already Busy; that operation stays Busy.
  const bool wasBusy = state.Busy;
  setBusy(controller, true);

  TLibEntryInfo* record = nullptr;
  const size_t damagedBefore = controller.DamagedEntries.size();
  const bool exported =
      controller.Orca && controller.Orca->ExportEntry(object.Name, controller.ExportBuffer, true, record);
  if (!exported && !state.CancelRequested && controller.DamagedEntries.size() > damagedBefore) {
    // Damaged since the load: named in its own box, then taken as a failed parse, not read again.
    showMessage(host, "This entry could not be read:\r\n" + controller.DamagedEntries.back(), kDamagedEntriesCaption);
    controller.DamagedEntries.pop_back();
    object.Parsed = true;
  }
  if (exported && record) {
    object.Modified = record->Modified;
    object.EntrySize = record->EntrySize;
    object.SourceSize = record->SourceSize;
    object.Comment = record->Comment.value_or(std::string());
  }
  host.pumpMessages();

  // A failed export left an empty buffer: parsing it would mark an empty entry as parsed.
  if (exported && record && !state.CancelRequested) {
    // Whatever an earlier read left (a forward section, a cancelled parse) goes first, so
    // that no member is recorded twice.
    object.clearParsedContent();
    parseEntry(controller, object, true);
  }

  setBusy(controller, wasBusy);
  host.pumpMessages();
}

int ResolveAncestry(const std::vector<EntryRef>& entries, std::string_view name, ObjectKind& kind,
                    std::vector<TpLibObject*>& chain) {
  chain.clear();
  kind = kKindUnknown;
  std::string current = asciiLower(name);
  for (;;) {
    kind = SystemClassKind(current);
    if (kind != kKindUnknown) return 1;
    TpLibObject* object = findEntryObject(entries, current);
    // A class met a second time means an ancestor cycle: the walk ends as a broken chain.
    if (!object || std::find(chain.begin(), chain.end(), object) != chain.end()) return -1;
    chain.push_back(object);
    current = asciiLower(object->AncestorName);
  }
}

int ResolveAncestry(const TController& controller, std::string_view name, ObjectKind& kind,
                    std::vector<TpLibObject*>& chain) {
  return ResolveAncestry(controller.Entries, name, kind, chain);
}

}  // namespace tavimor
