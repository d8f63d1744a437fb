#pragma once
// The names of exported source files: the extension of each entry type, the word a user types
// for it, and whether an entry name can be a file name at all.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavimor {

// The source extension of an entry type ("srw"), or empty for a type that has no source file.
std::string_view entryExtension(std::int32_t entryType);

// The entry type a user names: its number, its extension ("srw") or its word ("window"), in
// any letter case; none for anything else.
std::optional<std::int32_t> entryTypeNamed(std::string_view text);

// The word of an entry type ("window"), or its number as text for one without a word.
std::string entryTypeWord(std::int32_t entryType);

// Why `name` cannot be a file name inside the export folder (a path separator, "." or "..",
// a control character, a reserved Windows device name such as CON or LPT1, or nothing at
// all); none when it can.
std::optional<std::string> unsafeFileNameReason(std::string_view name);

}  // namespace tavimor
