#include "settings/placement_limits.h"

#include <algorithm>

namespace tavimor {
namespace {

constexpr int32_t kVisible = 50;  // pixels of a window kept inside the area

int32_t sixteenBit(int32_t value) { return std::clamp<int32_t>(value, INT16_MIN, INT16_MAX); }

// The larger bound wins when an area is smaller than the part kept visible.
int32_t within(int32_t value, int32_t lowest, int32_t highest) { return std::max(std::min(value, highest), lowest); }

}  // namespace

void clampPlacement(PaneSettings& placement, const ScreenArea& area) {
  placement.Width = std::clamp(sixteenBit(placement.Width), 0, std::max(area.width, 0));
  placement.Height = std::clamp(sixteenBit(placement.Height), 0, std::max(area.height, 0));
  placement.Left =
      within(sixteenBit(placement.Left), area.left + kVisible - placement.Width, area.left + area.width - kVisible);
  placement.Top =
      within(sixteenBit(placement.Top), area.top + kVisible - placement.Height, area.top + area.height - kVisible);
}

}  // namespace tavimor
