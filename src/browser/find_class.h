#pragma once
// What the Find a Class dialog lists and which name it selects: the names of the loaded
// application's entries in their sorted order, the caption with their count, and the
// incremental search that both the preselection (of the current class) and each change of
// the typed text use.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavimor {

struct EntryRef;

inline constexpr const char* kFindClassCaption = "Find a Class";

// Every entry's name, in the order of the (sorted) entries.
std::vector<std::string> findClassNames(const std::vector<EntryRef>& entries);

// "Find a Class (12 Objects)".
std::string findClassCaption(size_t nameCount);

// The position of the first name that does not sort before `text` in the list's own order
// (letter case ignored, punctuation before digits before letters); none when every name
// sorts before it.
std::optional<size_t> firstNameNotLess(const std::vector<std::string>& names, std::string_view text);

// The names the list shows for a typed text: every name when the text is empty; else the
// names that begin with it, then those that contain it elsewhere, each in list order (letter
// case ignored); every name again when none contains it, so that typing still moves the
// selection on.
std::vector<std::string> filteredClassNames(const std::vector<std::string>& names, std::string_view text);

}  // namespace tavimor
