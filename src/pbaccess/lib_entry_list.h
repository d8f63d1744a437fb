#pragma once
// The library access's list of entry records: owning, in the order found, looked up by
// name without regard to letter case. Each name occurs once.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pbaccess/lib_entry_info.h"
#include "platform/text/names.h"

namespace tavimor {

class LibEntryList {
 public:
  struct Item {
    std::string name;
    std::unique_ptr<TLibEntryInfo> info;
  };

  LibEntryList() { items_.reserve(600); }

  // Adds the record under `name` and returns it; returns null (and drops the record) when
  // the list already holds that name.
  TLibEntryInfo* add(std::string name, std::unique_ptr<TLibEntryInfo> info);

  // The item of `name` (its name as the library spells it, and its record), or null.
  const Item* find(std::string_view name) const;

  // Destroys every record.
  void clear();

  const std::vector<Item>& items() const { return items_; }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

 private:
  std::vector<Item> items_;
  std::map<std::string, size_t, NameLess> byName_;  // name -> index into items_
};

}  // namespace tavimor
