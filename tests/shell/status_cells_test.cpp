#include "shell/status_cells.h"

#include <gtest/gtest.h>

#include "shell/window_arrangement.h"

namespace tavimor {
namespace {

TEST(StatusCellWidths, AreWholeElevenths) {
  struct Case {
    int paneAreaWidth;
    CellWidths widths;
  };
  for (const Case& c : {Case{636, {114, 228, 294}}, Case{11, {2, 4, 5}}, Case{10, {0, 0, 10}}, Case{0, {0, 0, 0}},
                        Case{-4, {0, 0, -4}}}) {
    EXPECT_EQ(proportionalCellWidths(toPaneAreaExtent(c.paneAreaWidth)), c.widths) << c.paneAreaWidth;
  }
}

TEST(StatusCellWidths, PaneAreaExtentWrapsAtSixteenBits) {
  EXPECT_EQ(toPaneAreaExtent(32767), 32767);
  EXPECT_EQ(toPaneAreaExtent(32768), -32768);
  EXPECT_EQ(toPaneAreaExtent(-4), -4);
}

TEST(StatusCellState, PressFindsTheCellByTheWidthsShown) {
  StatusCellState cells;
  cells.resize(636);  // 114, 228, 294
  const std::pair<int, int> presses[] = {{0, 0}, {113, 0}, {114, 1}, {341, 1}, {342, 2}, {5000, 2}};
  for (auto [x, cell] : presses) {
    cells.press(x);
    EXPECT_EQ(cells.clickedCell(), cell) << x;
  }
}

TEST(StatusCellState, AMaximisedCellSurvivesResizesAndRestoreUsesTheNewWidth) {
  StatusCellState cells;
  cells.resize(636);
  cells.press(200);
  cells.maximize();
  EXPECT_TRUE(cells.cellMaximized());
  EXPECT_EQ(cells.shown(), (CellWidths{0, 636, 0}));

  cells.resize(1096);
  EXPECT_EQ(cells.shown(), (CellWidths{0, 636, 0})) << "the maximised cell keeps its width on screen";
  EXPECT_EQ(cells.saved(), (CellWidths{198, 396, 502}));

  cells.maximize();  // already maximised: nothing changes
  EXPECT_EQ(cells.shown(), (CellWidths{0, 636, 0}));
  cells.restore();
  EXPECT_FALSE(cells.cellMaximized());
  EXPECT_EQ(cells.shown(), (CellWidths{198, 396, 502}));
}

TEST(TileRects, CoverTheAreaWithoutOverlap) {
  for (bool horizontal : {true, false}) {
    for (int count = 1; count <= 7; ++count) {
      const auto rects = tileRects(count, 600, 400, horizontal);
      ASSERT_EQ(rects.size(), static_cast<size_t>(count));
      long area = 0;
      for (const PaneRect& r : rects) {
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.width, 600);
        EXPECT_LE(r.y + r.height, 400);
        area += long(r.width) * r.height;
      }
      EXPECT_EQ(area, 600L * 400) << count << (horizontal ? " horizontal" : " vertical");
    }
  }
}

TEST(CascadeRects, StaggerByATitleBarAndKeepTwoThirdsOfTheArea) {
  // 300 high, step 25: four steps fit a third of the height, so windows are 100 smaller and
  // the fifth one starts again at the top left.
  const auto rects = cascadeRects(6, 600, 300, 25);
  ASSERT_EQ(rects.size(), 6u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rects[i], (PaneRect{25 * i, 25 * i, 500, 200})) << i;
  EXPECT_EQ(rects[5], (PaneRect{0, 0, 500, 200}));
  // An area too low for one step: every window covers it.
  EXPECT_EQ(cascadeRects(2, 200, 50, 25), (std::vector<PaneRect>{{0, 0, 200, 50}, {0, 0, 200, 50}}));
  EXPECT_TRUE(cascadeRects(0, 600, 300, 25).empty());
}

TEST(TileRects, HorizontalStacksAndVerticalSetsSideBySide) {
  EXPECT_EQ(tileRects(2, 600, 400, true), (std::vector<PaneRect>{{0, 0, 600, 200}, {0, 200, 600, 200}}));
  EXPECT_EQ(tileRects(2, 600, 400, false), (std::vector<PaneRect>{{0, 0, 300, 400}, {300, 0, 300, 400}}));
  // Five panes: two columns, the second taking the extra pane.
  const auto five = tileRects(5, 600, 600, true);
  EXPECT_EQ(five[0], (PaneRect{0, 0, 300, 300}));
  EXPECT_EQ(five[2], (PaneRect{300, 0, 300, 200}));
  EXPECT_TRUE(tileRects(0, 600, 400, true).empty());
}

}  // namespace
}  // namespace tavimor
