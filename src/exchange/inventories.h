#pragma once
// Inventories of an application for a migration, an audit or an estimate: one row per object,
// per script, per external function declaration or per control, as a table the command line
// prints (TAB-separated or CSV) and the Lists window shows.

#include <string>
#include <string_view>
#include <vector>

#include "exchange/application_sources.h"

namespace tavimor {

enum class InventoryKind { Objects, Scripts, Externals, Controls };

struct InventoryTable {
  std::vector<std::string> Header;
  std::vector<std::vector<std::string>> Rows;
};

// "objects", "scripts", "externals" or "controls"; false for anything else.
bool inventoryKindNamed(std::string_view text, InventoryKind& kind);

// The table of one inventory over the objects of an application (in their order).
InventoryTable inventory(InventoryKind kind, const std::vector<ObjectSource>& objects);

// RFC 4180: the header row and then every row, CR LF after each; a field holding a comma, a
// double quote, CR or LF is quoted, with its double quotes doubled.
std::string csvText(const InventoryTable& table);

}  // namespace tavimor
