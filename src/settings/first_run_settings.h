#pragma once
// The settings the browser starts from when it finds no settings file: a main window large
// enough to work in, the browser panes tiled beside one another and floating windows large
// enough to read, instead of 200 by 200 pixels each, and a MaxObjectSize that the entries of
// later PowerBuilder versions fit in. An existing file is read as it is; tavimor-cli never
// takes these.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "settings/placement_limits.h"
#include "settings/settings.h"
#include "settings/settings_record.h"

namespace tavimor {

// MaxObjectSize of a first run: 16 MB.
inline constexpr int32_t kFirstRunMaxObjectSize = 16 * 1024 * 1024;

// Marks the session as a first run when no file is at SettingsPath. Decided once at start,
// so files the session writes itself change nothing; a path that cannot be looked at counts
// as an existing file.
void decideFirstRun(SettingsLocation& location);

// The first-run placement of the window of `section` laid out in `area` (the available
// screen for a top-level window, the pane area for a multi-document pane): the main window
// at 80 % of the area and centred, the browser panes tiled, Select Application filling the
// area, and floating windows at a size of their own, centred and a little apart from one
// another. Sets Left, Top, Width and Height and returns true; a window without a first-run
// placement leaves `placement` alone and returns false.
bool firstRunPlacement(const std::string& section, const ScreenArea& area, PaneSettings& placement);

// Every window with a first-run placement and its placement: the main window and the
// floating windows laid out in `screen`, the panes in `paneArea`.
std::vector<std::pair<std::string, PaneSettings>> firstRunPlacements(const ScreenArea& screen,
                                                                     const ScreenArea& paneArea);

}  // namespace tavimor
