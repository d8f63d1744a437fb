#pragma once
// Checks the includes of every source file below <root>/src against the include order of
// include_rules.h and the line between the core and the window layer.

#include <filesystem>
#include <string>
#include <vector>

namespace tavimor::layout {

// One message per breach, files in path order, each naming the file from <root>, the line and
// the rule, e.g.
//   src/settings/settings_store.h:7: includes "browser/controller.h"; settings may include only platform, settings
// A file in a folder without a row gets one message of its own instead.
std::vector<std::string> includeOrderViolations(const std::filesystem::path& root);

}  // namespace tavimor::layout
