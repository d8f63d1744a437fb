#include "browser/entry_lookup.h"

#include <algorithm>

#include "browser/controller.h"
#include "platform/text/names.h"

namespace tavimor {

void sortEntries(std::vector<EntryRef>& entries) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const EntryRef& a, const EntryRef& b) { return compareNames(a.Name, b.Name) < 0; });
}

const EntryRef* findEntry(const std::vector<EntryRef>& entries, std::string_view name) {
  auto pos = std::lower_bound(entries.begin(), entries.end(), name, [](const EntryRef& entry, std::string_view n) {
    return compareNames(entry.Name, n) < 0;
  });
  if (pos == entries.end() || compareNames(pos->Name, name) != 0) return nullptr;
  return &*pos;
}

TpLibObject* findEntryObject(const std::vector<EntryRef>& entries, std::string_view name) {
  const EntryRef* entry = findEntry(entries, name);
  return entry ? entry->Object : nullptr;
}

}  // namespace tavimor
