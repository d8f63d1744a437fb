#include "shell/window_arrangement.h"

#include <algorithm>
#include <cmath>

namespace tavimor {

std::vector<PaneRect> tileRects(int count, int areaWidth, int areaHeight, bool horizontal) {
  std::vector<PaneRect> rects;
  if (count <= 0) return rects;
  // Groups are columns for horizontal tiling (windows stacked inside each), rows for vertical.
  const int groups = count < 4 ? 1 : static_cast<int>(std::sqrt(static_cast<double>(count)));
  const int across = horizontal ? areaWidth : areaHeight;
  const int along = horizontal ? areaHeight : areaWidth;
  int placed = 0;
  for (int g = 0; g < groups; ++g) {
    // Earlier groups take the smaller share, so the extra windows go to the later ones.
    const int inGroup = (count - placed) / (groups - g);
    const int a0 = across * g / groups;
    const int a1 = across * (g + 1) / groups;
    for (int i = 0; i < inGroup; ++i) {
      const int b0 = along * i / inGroup;
      const int b1 = along * (i + 1) / inGroup;
      rects.push_back(horizontal ? PaneRect{a0, b0, a1 - a0, b1 - b0} : PaneRect{b0, a0, b1 - b0, a1 - a0});
    }
    placed += inGroup;
  }
  return rects;
}

std::vector<PaneRect> cascadeRects(int count, int areaWidth, int areaHeight, int step) {
  std::vector<PaneRect> rects;
  if (count <= 0) return rects;
  if (step < 1) step = 1;
  const int stagger = std::max(0, areaHeight / (3 * step));
  const int width = std::max(1, areaWidth - stagger * step);
  const int height = std::max(1, areaHeight - stagger * step);
  for (int i = 0; i < count; ++i) {
    const int offset = step * (i % (stagger + 1));
    rects.push_back({offset, offset, width, height});
  }
  return rects;
}

}  // namespace tavimor
