#include "references/index_build.h"

#include <memory>
#include <string>
#include <vector>

#include "browser/controller.h"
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
  std::string source;
  const std::size_t count = controller.Entries.size();
  bool cancelled = false;
  // Two passes over the entries: every class's declarations first, so that the references
  // of the second pass resolve through any ancestor.
  for (int pass = 0; pass < 2 && !cancelled; ++pass) {
    for (std::size_t i = 0; i < count; ++i) {
      host.pumpMessages();
      if (state.CancelRequested || !controller.Orca) {
        cancelled = true;
        break;
      }
      const std::string name = controller.Entries[i].Name;
      TLibEntryInfo* info = controller.Entries[i].Info;
      if (pass == 0) classOfEntry.push_back(kNoIndex);
      if (!info) continue;  // the globals object has no source
      const int percent = static_cast<int>((pass * count + i + 1) * 100 / (2 * count));
      controller.ShowStatus("Indexing... " + std::to_string(percent) + "%");
      host.showProgress(percent);

      TLibEntryInfo* record = nullptr;
      if (!controller.Orca->ExportEntry(name, source, false, record) || state.CancelRequested) {
        cancelled = true;  // a failed export has told the user why and asked for the stop
        break;
      }
      if (pass == 0) {
        IndexedClass cls;
        cls.Name = name;
        cls.EntryType = record ? record->EntryType : info->EntryType;
        cls.Library = libraryOf(controller, record ? record->LibraryIndex : info->LibraryIndex);
        classOfEntry[i] = index->addClass(std::move(cls));
        declarations.read(*index, classOfEntry[i], source);
      } else if (classOfEntry[i] != kNoIndex) {
        indexClassSource(*index, classOfEntry[i], source);
      }
    }
    if (pass == 0) linkAncestors(*index);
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
