#pragma once
// The limits a stored window placement is held to before it is applied, so that no value
// in the settings file can make a window larger than the screen (a width of 30000 cost
// gigabytes) or leave it where it cannot be reached.

#include <cstdint>

#include "settings/settings.h"

namespace tavimor {

// The part of the desktop that windows may use, in pixels.
struct ScreenArea {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 1024;
  int32_t height = 768;
};

// Each value is first held to the 16-bit range the settings file holds; then the size to
// the area (and to no less than 0), and the position so that at least 50 pixels of the
// window stay inside the area at every edge: left and top at most the area's right and
// bottom less 50, and at least its left and top less the window's size plus 50.
void clampPlacement(PaneSettings& placement, const ScreenArea& area);

}  // namespace tavimor
