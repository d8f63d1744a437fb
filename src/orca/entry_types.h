#pragma once
// The ORCA entry type that an entry name's extension stands for.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavimor::orca {

// The entry type of a source extension (".srw" and the like, any letter case, with or
// without the dot), or none for anything else.
std::optional<int32_t> sourceEntryType(std::string_view extension);

// The entry type of a compiled entry's extension (".win", ".dwo", ...), or none.
std::optional<int32_t> compiledEntryType(std::string_view extension);

// The source extension of an entry type, without the dot ("srw"), or empty.
std::string_view sourceExtension(int32_t entryType);

// Splits "w_main.srw" into "w_main" and "srw" (the extension empty when there is none).
void splitEntryName(std::string_view fileName, std::string_view& base, std::string_view& extension);

}  // namespace tavimor::orca
