#pragma once
// The settings sections of the windows whose placement and font the settings file keeps,
// each named after its window class.

#include <array>

namespace tavimor {

// The five browser panes, in the order the Preferences dialog's font records and the
// layouts list them.
inline constexpr std::array<const char*, 5> kBrowserPaneSections = {"TwClasses", "TwVariables", "TwFunctions",
                                                                    "TwHierarchy", "TwScript"};
inline constexpr const char* kMainFormSection = "TMainForm";
inline constexpr const char* kSelectApplicationSection = "TwSelapp";

}  // namespace tavimor
