#pragma once
// The directory text of the automation server: LF-ended lines, each the entry name, TAB,
// its modification date and time in the system's date format, TAB, its comment, TAB, and
// text up to the LF that is ignored. Text after the last LF is ignored.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavimor {

class LibEntryList;

// Adds a record for each line's entry to `list` (library position `libraryIndex`, entry type
// `entryType`); a name the list already holds adds "name in libraryPath" to `duplicates`
// instead. Returns false at the first line that is not of that form or whose date text is
// no valid date; the lines before it stay added.
bool ParseDirectoryText(std::string_view text, int16_t libraryIndex, const std::string& libraryPath, int32_t entryType,
                        LibEntryList& list, std::vector<std::string>& duplicates);

}  // namespace tavimor
