#pragma once
// The controller's Entries after a load: sorted by name without regard to letter case (the
// one name order of names.h), and searched by halving.

#include <string_view>
#include <vector>

namespace tavimor {

struct EntryRef;
class TpLibObject;

// Sorts the entries by name; entries of equal names keep their order.
void sortEntries(std::vector<EntryRef>& entries);

// The first entry of that name (letter case ignored) in sorted entries, or null.
const EntryRef* findEntry(const std::vector<EntryRef>& entries, std::string_view name);

// The model object of that entry, or null (no such entry, or not yet converted).
TpLibObject* findEntryObject(const std::vector<EntryRef>& entries, std::string_view name);

}  // namespace tavimor
