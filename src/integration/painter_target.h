#pragma once
// Reading what the PowerBuilder development environment has open: its frame window by the
// PowerBuilder version, the painters in its multi-document client, and the class, control
// and event their captions name.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "browser/object_locator.h"
#include "integration/window_list.h"

namespace tavimor {

class UiHost;

// The class of PowerBuilder's frame window for a PBVersion setting: "PBFRAME040" for '4',
// "PBFRAME050" for '5', "PBFRAME60" for '6', nothing for any other version.
std::optional<std::string> frameWindowClass(char pbVersion);

// The painter types a plain painter's caption begins with (case-sensitive prefixes).
inline constexpr const char* kPainterTypes[] = {"User Object", "Function", "Structure",
                                                "Window",      "Menu",     "Application"};

// A caption's words as the scanner's GetToken splits them: spaces, semicolons, commas, equals
// signs, tabs and line breaks separate words; a colon is a word of its own. Whole words, as
// many as the caption holds.
std::vector<std::string> captionWords(UiHost& host, std::string_view caption);

// Finds the painter in front in the frame's multi-document client (caption1) and, when it is
// a script painter, the painter behind it (caption2). 0: none, or an empty caption; 1: a
// painter (caption1 set); 2: a script painter in front of another (both set).
int FindPainterCaptions(WindowList& windows, WindowHandle frame, std::string& caption1, std::string& caption2);

// What the painter in front shows, as a locator: kind 0 nothing recognised, 1 a class,
// 2 the control (ObjectName, empty for the class itself) and event (ItemName) of a class.
// A frame whose caption cannot be read says "Internal error." ("GetWindowText").
ObjectLocator ReadPainterTarget(UiHost& host, WindowList& windows, char pbVersion);

}  // namespace tavimor
