/*
 * Pins how clampPlacement brings a stored window back within a screen area. The size is cut to the
 * area first, then the position is limited so that 50 units of the window stay reachable on each
 * axis. One test uses a screen at zero, the other an area with a negative origin.
 */
#include "settings/placement_limits.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavimor {
namespace {

TEST(PlacementLimits, AStoredPlacementFitsTheScreenAndStaysReachable) {
  // On 1024 x 768 the largest left is 1024 - 50 = 974, and the smallest for a width of 640 is 50 -
  // 640 = -590. In the last row the height of -5 becomes 0 first, so the smallest top is 50.
  struct Case {
    const char* what;
    int32_t left, top, width, height;
    int32_t wantLeft, wantTop, wantWidth, wantHeight;
  } cases[] = {
      {"on the screen", 10, 20, 640, 480, 10, 20, 640, 480},
      {"beyond the right and bottom", 5000, 2000, 640, 480, 974, 718, 640, 480},
      {"at the limits", 974, 718, 640, 480, 974, 718, 640, 480},
      {"partly above and left", -300, -20, 640, 480, -300, -20, 640, 480},
      {"far above and left", -5000, -5000, 640, 480, -590, -430, 640, 480},
      {"larger than the screen", 0, 0, 30000, 30000, 0, 0, 1024, 768},
      {"beyond 16 bits", 99999, -99999, 99999, -5, 974, 50, 1024, 0},
  };
  for (const Case& c : cases) {
    PaneSettings p;
    p.Left = c.left;
    p.Top = c.top;
    p.Width = c.width;
    p.Height = c.height;
    clampPlacement(p, ScreenArea{0, 0, 1024, 768});
    EXPECT_EQ((std::vector<int32_t>{p.Left, p.Top, p.Width, p.Height}),
              (std::vector<int32_t>{c.wantLeft, c.wantTop, c.wantWidth, c.wantHeight}))
        << c.what;
  }
}

TEST(PlacementLimits, AnAreaThatDoesNotStartAtZeroHoldsTheWindowToItself) {
  // Two screens side by side, the left one at negative coordinates.
  PaneSettings p;
  p.Left = -1500;
  p.Top = 100;
  p.Width = 800;
  p.Height = 600;
  clampPlacement(p, ScreenArea{-1920, 0, 3840, 1080});
  EXPECT_EQ(p.Left, -1500) << "a window on the left screen stays there";
  // The other fields keep their values, so the limit is -2670, where 50 of the 800 still show.
  p.Left = -5000;
  clampPlacement(p, ScreenArea{-1920, 0, 3840, 1080});
  EXPECT_EQ(p.Left, -1920 + 50 - 800);
}

}  // namespace
}  // namespace tavimor
