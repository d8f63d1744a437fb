#pragma once
// Splitting a Windows command line (as registry values such as LocalServer32 hold it) into
// its program and arguments: blanks separate arguments except inside double quotes, and the
// quotes themselves are dropped.

#include <string>
#include <string_view>
#include <vector>

namespace tavimor {

std::vector<std::string> splitCommandLine(std::string_view commandLine);

}  // namespace tavimor
