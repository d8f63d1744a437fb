/*
 * Converts a reference hit into a search hit by copying its place and text and splitting its
 * locator into kind, control name and item name. The index is asked only for a locator without a
 * dot, whose form does not tell a function, a control and an event apart.
 */
#include "references/reference_search_hit.h"

#include "platform/text/names.h"
#include "references/reference_index.h"

namespace tavimor {
namespace {

// The kind of an item locator without a dot in the class.
SourceItemKind kindOfItem(const ReferenceIndex& index, const std::string& className, const std::string& locator) {
  const std::uint32_t at = index.findClass(className);
  if (at == kNoIndex) return SourceItemKind::Event;
  const IndexedClass& indexed = index.Classes[at];
  const std::string key = asciiLower(locator);
  // Only the class's own tables are consulted, in lower case like their keys. A function wins over
  // a control of the same name, and whatever is neither counts as an event.
  if (indexed.Functions.count(key)) return SourceItemKind::Function;
  if (indexed.Controls.count(key)) return SourceItemKind::Control;
  return SourceItemKind::Event;
}

}  // namespace

SearchHit referenceSearchHit(const ReferenceIndex& index, const ReferenceHit& hit) {
  SearchHit search;
  search.EntryName = hit.EntryName;
  search.EntryType = hit.EntryType;
  search.InScript = hit.InScript;
  search.Line = hit.Line;
  search.Column = hit.Column;
  search.MatchLength = hit.Length;
  search.SourceLine = hit.SourceLine;
  search.Text = hit.Text;
  if (hit.Locator.empty()) {
    search.ItemKind = SourceItemKind::Class;
  } else if (const std::size_t dot = hit.Locator.find('.'); dot != std::string::npos) {
    search.ItemKind = SourceItemKind::Event;
    // For cb_1.clicked the dot is at 4, so the control is cb_1 and the item clicked.
    search.ControlName = hit.Locator.substr(0, dot);
    search.ItemName = hit.Locator.substr(dot + 1);
  } else {
    search.ItemKind = kindOfItem(index, hit.EntryName, hit.Locator);
    (search.ItemKind == SourceItemKind::Control ? search.ControlName : search.ItemName) = hit.Locator;
  }
  return search;
}

}  // namespace tavimor
