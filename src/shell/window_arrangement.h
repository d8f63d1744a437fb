#pragma once
// Where the Tile commands put the multi-document panes: pure geometry over the pane area.

#include <vector>

namespace tavimor {

struct PaneRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PaneRect&) const = default;
};

// Tiles `count` windows over an area. Horizontal tiling stacks wide windows one above the
// other; vertical tiling puts tall windows side by side. From four windows on they form a
// grid of floor(sqrt(count)) columns (horizontal) or rows (vertical), the later ones taking
// the extra windows, as Windows tiles them.
std::vector<PaneRect> tileRects(int count, int areaWidth, int areaHeight, bool horizontal);

// Cascades `count` windows over an area, as Windows cascades its multi-document children:
// each window one `step` (a title bar) right of and below the one before, all of one size
// that leaves room for a third of the area's height in steps; after that many steps the
// next window starts again at the top left. Window 0 is the bottom one.
std::vector<PaneRect> cascadeRects(int count, int areaWidth, int areaHeight, int step);

}  // namespace tavimor
