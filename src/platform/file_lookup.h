#pragma once
// Finding a file the way Windows does: names compare without regard to letter case.

#include <string>
#include <string_view>

namespace tavimor {

// The entry of `dir` named `name`: the exact name when it exists, else the entry whose name
// equals it without regard to case (the first in name order when several do). Empty when
// there is none.
std::string findNameIgnoringCase(const std::string& dir, std::string_view name);

}  // namespace tavimor
