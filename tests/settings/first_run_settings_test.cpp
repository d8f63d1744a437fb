/*
 * Checks first-run placements as edges, so that neighbouring panes can be compared directly. Each
 * test asks firstRunPlacement for a section within a ScreenArea, and edgesOf turns the answer into
 * four coordinates. The pane test runs over several sizes and origins, the window test over one
 * small screen whose origin is not zero.
 */
#include "settings/first_run_settings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "settings/window_sections.h"

namespace tavimor {
namespace {

// Right and bottom are exclusive, so two panes that touch hold the same number.
struct Edges {
  int32_t left, top, right, bottom;
};

Edges edgesOf(const std::string& section, const ScreenArea& area) {
  PaneSettings placement;
  EXPECT_TRUE(firstRunPlacement(section, area, placement)) << section;
  return {placement.Left, placement.Top, placement.Left + placement.Width, placement.Top + placement.Height};
}

// The five panes cover the pane area exactly, whatever its size: neighbours share their
// edges, the outer ones lie on the area's, and nothing is left over or covered twice.
TEST(FirstRunSettings, TheBrowserPanesTileThePaneArea) {
  // 517 x 333 cannot be halved evenly, the fourth area moves the origin off zero, and the empty
  // area must still give each pane a placement.
  for (const ScreenArea& area : {ScreenArea{0, 0, 1090, 620}, ScreenArea{0, 0, 1276, 711}, ScreenArea{0, 0, 517, 333},
                                 ScreenArea{20, 30, 999, 601}, ScreenArea{0, 0, 0, 0}}) {
    SCOPED_TRACE(std::to_string(area.width) + " x " + std::to_string(area.height));
    std::map<std::string, Edges> e;
    int64_t covered = 0;
    for (const char* section : kBrowserPaneSections) {
      e[section] = edgesOf(section, area);
      // Widening before the multiplication keeps the product in 64 bits. Added to the shared
      // edges, the sum exposes a gap or an overlap: the first area must give 1090 x 620 = 675800.
      covered += int64_t{e[section].right - e[section].left} * (e[section].bottom - e[section].top);
    }
    const int32_t right = area.left + area.width, bottom = area.top + area.height;
    EXPECT_EQ(e["TwClasses"].left, area.left);
    EXPECT_EQ(e["TwClasses"].right, e["TwHierarchy"].left);
    EXPECT_EQ(e["TwHierarchy"].right, e["TwVariables"].left);
    EXPECT_EQ(e["TwVariables"].left, e["TwScript"].left);
    EXPECT_EQ(e["TwVariables"].right, e["TwFunctions"].left);
    EXPECT_EQ(e["TwFunctions"].right, right);
    EXPECT_EQ(e["TwScript"].right, right);
    EXPECT_EQ(e["TwVariables"].bottom, e["TwScript"].top);
    EXPECT_EQ(e["TwFunctions"].bottom, e["TwScript"].top);
    for (const char* section : {"TwClasses", "TwHierarchy", "TwVariables", "TwFunctions"})
      EXPECT_EQ(e[section].top, area.top) << section;
    for (const char* section : {"TwClasses", "TwHierarchy", "TwScript"})
      EXPECT_EQ(e[section].bottom, bottom) << section;
    EXPECT_EQ(covered, int64_t{area.width} * area.height);
  }
}

// Every window with a first-run place stays inside a small screen; the main window is 80 %
// of it, centred.
TEST(FirstRunSettings, WindowsStayInsideTheirArea) {
  const ScreenArea small{100, 50, 700, 500};
  const Edges main = edgesOf(kMainFormSection, small);
  // A tenth of the area stays free on each side: 700 wide gives a margin of 70 and a width of 560,
  // 500 high gives 50 and 400.
  EXPECT_EQ(main.left, 100 + 70);
  EXPECT_EQ(main.top, 50 + 50);
  EXPECT_EQ(main.right - main.left, 560);
  EXPECT_EQ(main.bottom - main.top, 400);
  for (const char* section : {"TwOInfo", "TwLibList", "TwDups", "TwSearchResults", "TwReferences", "TwOverrides",
                              "TwUnusedCode", "TwLists", "TwCompare", "TwDataWindows", "TwSelapp"}) {
    const Edges e = edgesOf(section, small);
    EXPECT_GE(e.left, small.left) << section;
    EXPECT_GE(e.top, small.top) << section;
    EXPECT_LE(e.right, small.left + small.width) << section;
    EXPECT_LE(e.bottom, small.top + small.height) << section;
    EXPECT_GT(e.right - e.left, 200) << section;
  }
  PaneSettings untouched;
  // An unknown section is answered with false and leaves the caller's settings as they were.
  EXPECT_FALSE(firstRunPlacement("TwNothing", small, untouched));
  EXPECT_EQ(untouched, PaneSettings{});
}

}  // namespace
}  // namespace tavimor
