#include "references/index_build.h"

#include <memory>
#include <string>
#include <vector>

#include "browser/controller.h"
#include "browser/datawindow_catalog.h"
#include "browser/operation.h"
#include "browser/progress_shown.h"
#include "model/object_manager.h"
#include "parser/parser.h"
#include "pbaccess/lib_entry_info.h"
#include "platform/text/names.h"
#include "references/class_symbols.h"
#include "references/reference_index.h"
#include "references/source_indexer.h"

namespace tavimor {
namespace {

// The parser's messages about a damaged entry belong to the showing of that class; while
// the index is built they are not shown again.
class QuietHost : public UiHost {
 public:
  MsgAnswer messageBox(const std::string&, const std::string&, MsgButtons, MsgIcon, MsgAnswer answer) override {
    return answer;
  }
};

// What one full parse of an entry declares, parsed apart from the loaded model.
class DeclarationReader {
 public:
  explicit DeclarationReader(const Settings& settings)
      : context_{host_, settings, globals_, objects_, noCancel_}, parser_(context_) {}

  void read(ReferenceIndex& index, std::uint32_t cls, std::string_view source) {
    objects_ = std::make_unique<TObjectManager>();
    globals_ = objects_->newGlobalsObject();
    TpLibObject* entry = objects_->NewLibObject();
    entry->Name = index.Classes[cls].Name;
    parser_.ParseEntry(*entry, source, true);
    index.Classes[cls].AncestorName = entry->AncestorName;
    addClassSymbols(index, cls, *entry, *globals_);
    globals_ = nullptr;
    objects_.reset();
  }

 private:
  QuietHost host_;
  TpLibObject* globals_ = nullptr;
  std::unique_ptr<TObjectManager> objects_;
  const bool noCancel_ = false;
  ParserContext context_;
  TParser parser_;
};

std::string libraryOf(const TController& controller, std::int16_t libraryIndex) {
  return libraryIndex >= 0 && static_cast<std::size_t>(libraryIndex) < controller.Libraries.size()
             ? controller.Libraries[libraryIndex]
             : std::string();
}

// The DataWindow objects are classes a DataObject names; they have no PowerScript, but a
// report or a drop-down column nests another one.
void addDataWindowClasses(TController& controller, ReferenceIndex& index) {
  for (const DataWindowEntry& dataWindow : controller.DataWindows) {
    if (index.findClass(dataWindow.Name) != kNoIndex) continue;
    IndexedClass cls;
    cls.Name = dataWindow.Name;
    cls.EntryType = kDataWindowEntryType;
    cls.Library = dataWindow.Library;
    index.addClass(std::move(cls));
  }
}

// The position of the start of a line (from 1) in a text.
std::size_t lineStart(std::string_view text, int line) {
  std::size_t at = 0;
  for (int i = 1; i < line && at != std::string_view::npos; ++i) {
    at = text.find('\n', at);
    if (at != std::string_view::npos) ++at;
  }
  return at == std::string_view::npos ? 0 : at;
}

// The DataWindows that each DataWindow nests, read as the DataWindow views read them.
void indexNestedDataWindows(TController& controller, ReferenceIndex& index) {
  for (std::size_t i = 0; i < controller.DataWindows.size(); ++i) {
    const std::string name = controller.DataWindows[i].Name;
    const std::uint32_t user = index.findClass(name);
    const DataWindowEntry* dataWindow = OpenDataWindow(controller, name);
    if (!dataWindow || !dataWindow->Exported || user == kNoIndex) continue;
    for (const DataWindowObject& object : dataWindow->Model.objects) {
      if (object.dataObject.empty()) continue;
      Reference reference;
      reference.User = user;
      reference.Item = index.internItem(object.name);
      const std::uint32_t nested = index.findClass(object.dataObject);
      reference.Target = nested == kNoIndex ? kNoIndex : index.Classes[nested].Symbol;
      reference.Name = index.internName(asciiLower(object.dataObject));
      reference.Line = reference.SourceLine = object.line;
      reference.Position = static_cast<std::uint32_t>(lineStart(dataWindow->Source, object.line));
      reference.Column = 1;
      index.References.push_back(reference);
    }
  }
}

void showIndexing(TController& controller, std::size_t percent) {
  controller.ShowStatus("Indexing... " + std::to_string(percent) + "%");
  controller.host().showProgress(static_cast<int>(percent));
}

void linkAncestors(ReferenceIndex& index) {
  for (std::uint32_t i = 0; i < index.Classes.size(); ++i) {
    IndexedClass& cls = index.Classes[i];
    if (cls.AncestorName.empty()) continue;
    const std::uint32_t ancestor = index.findClass(cls.AncestorName);
    if (ancestor != i) cls.Ancestor = ancestor;
  }
}

}  // namespace

ReferenceIndex* referenceIndex(TController& controller, IndexOutcome* outcome) {
  auto answer = [&](IndexOutcome value, ReferenceIndex* index) {
    if (outcome) *outcome = value;
    return index;
  };
  if (auto* built = dynamic_cast<ReferenceIndex*>(controller.References.get()))
    return answer(IndexOutcome::Ready, built);
  AppState& state = controller.state;
  if (state.Busy) return answer(IndexOutcome::Refused, nullptr);
  BrowserHost& host = controller.host();

  const std::string statusBefore = state.LastStatusText;
  BeginOperation(controller);
  ProgressShown progress(host);
  auto index = std::make_unique<ReferenceIndex>();
  DeclarationReader declarations(controller.settings);
  std::vector<std::uint32_t> classOfEntry;
  const std::size_t count = controller.Entries.size();
  bool cancelled = false;
  // Every class's declarations first, so that the references read afterwards resolve
  // through any ancestor; the sources exported for the first part are read again from memory.
  std::vector<std::string> sources(count);
  for (std::size_t i = 0; i < count && !cancelled; ++i) {
    host.pumpMessages();
    if (state.CancelRequested || !controller.Orca) {
      cancelled = true;
      break;
    }
    const std::string name = controller.Entries[i].Name;
    TLibEntryInfo* info = controller.Entries[i].Info;
    classOfEntry.push_back(kNoIndex);
    if (!info) continue;  // the globals object has no source
    showIndexing(controller, (i + 1) * 50 / count);

    TLibEntryInfo* record = nullptr;
    if (!controller.Orca->ExportEntry(name, sources[i], false, record) || state.CancelRequested) {
      cancelled = true;  // a failed export has told the user why and asked for the stop
      break;
    }
    IndexedClass cls;
    cls.Name = name;
    cls.EntryType = record ? record->EntryType : info->EntryType;
    cls.Library = libraryOf(controller, record ? record->LibraryIndex : info->LibraryIndex);
    classOfEntry[i] = index->addClass(std::move(cls));
    declarations.read(*index, classOfEntry[i], sources[i]);
  }
  if (!cancelled) {
    addDataWindowClasses(controller, *index);
    linkAncestors(*index);
    for (std::size_t i = 0; i < count && !cancelled; ++i) {
      host.pumpMessages();
      cancelled = state.CancelRequested;
      if (classOfEntry[i] == kNoIndex || cancelled) continue;
      showIndexing(controller, 50 + (i + 1) * 50 / count);
      indexClassSource(*index, classOfEntry[i], sources[i]);
      std::string().swap(sources[i]);
    }
    if (!cancelled) indexNestedDataWindows(controller, *index);
    cancelled = cancelled || state.CancelRequested;
  }
  controller.ShowStatus(statusBefore);
  if (cancelled) {
    CancelOperation(controller);
    return answer(IndexOutcome::Cancelled, nullptr);
  }
  EndOperation(controller);
  auto* built = index.get();
  controller.References = std::move(index);
  return answer(IndexOutcome::Ready, built);
}

}  // namespace tavimor
