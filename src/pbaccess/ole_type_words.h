#pragma once
// The words that name an entry type in the calls of the automation server, and the ORCA
// entry type code of each.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavimor {

// "application", "function", "menu", "structure", "userobject", "window"; nothing for any
// other word (compared exactly, as the server receives them).
std::optional<int32_t> entryTypeOfWord(std::string_view word);

// The word of an ORCA entry type code; empty for a type the server has no word for.
std::string_view typeWordOf(int32_t entryType);

}  // namespace tavimor
