#include "pbaccess/lib_entry_list.h"

namespace tavimor {

TLibEntryInfo* LibEntryList::add(std::string name, std::unique_ptr<TLibEntryInfo> info) {
  auto [it, inserted] = byName_.try_emplace(name, items_.size());
  if (!inserted) return nullptr;
  TLibEntryInfo* record = info.get();
  items_.push_back({std::move(name), std::move(info)});
  return record;
}

const LibEntryList::Item* LibEntryList::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &items_[it->second];
}

void LibEntryList::clear() {
  byName_.clear();
  items_.clear();
}

}  // namespace tavimor
