#include "settings/first_run_settings.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

#include "platform/text/names.h"
#include "settings/window_sections.h"

namespace tavimor {
namespace {

// The panes' edges on a grid of 1090 by 620, the demo's pane area: Classes and Hierarchy side
// by side at full height, Variables and Functions above the Script pane on the right.
constexpr int32_t kGridWidth = 1090;
constexpr int32_t kGridHeight = 620;
struct TileEdges {
  std::string_view section;
  int32_t left, top, right, bottom;
};
constexpr std::array<TileEdges, 6> kTiles = {{
    {"TwClasses", 0, 0, 260, 620},
    {"TwHierarchy", 260, 0, 510, 620},
    {"TwVariables", 510, 0, 800, 230},
    {"TwFunctions", 800, 0, 1090, 230},
    {"TwScript", 510, 230, 1090, 620},
    {"TwSelapp", 0, 0, 1090, 620},
}};

struct FloatingSize {
  std::string_view section;
  int32_t width, height;
};
// In the order they are set apart from the centre, one step each.
constexpr std::array<FloatingSize, 10> kFloating = {{
    {"TwOInfo", 520, 460},
    {"TwLibList", 660, 320},
    {"TwDups", 520, 320},
    {"TwSearchResults", 760, 440},
    {"TwReferences", 760, 440},
    {"TwOverrides", 680, 420},
    {"TwUnusedCode", 680, 420},
    {"TwLists", 800, 480},
    {"TwCompare", 900, 560},
    {"TwDataWindows", 960, 600},
}};
constexpr int32_t kFloatingStep = 24;

// An edge of the grid scaled to the area: neighbouring panes share their edges exactly.
int32_t scaled(int32_t edge, int32_t grid, int32_t extent) {
  return static_cast<int32_t>((static_cast<int64_t>(edge) * extent + grid / 2) / grid);
}

// Centred in the area, `offset` right and down, and inside it.
void centre(const ScreenArea& area, int32_t width, int32_t height, int32_t offset, PaneSettings& placement) {
  placement.Width = std::min(width, area.width);
  placement.Height = std::min(height, area.height);
  const int32_t spareWidth = area.width - placement.Width;
  const int32_t spareHeight = area.height - placement.Height;
  placement.Left = area.left + std::min(spareWidth / 2 + offset, spareWidth);
  placement.Top = area.top + std::min(spareHeight / 2 + offset, spareHeight);
}

}  // namespace

void decideFirstRun(SettingsLocation& location) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(location.SettingsPath, error);
  location.firstRun = status.type() == std::filesystem::file_type::not_found;
}

bool firstRunPlacement(const std::string& section, const ScreenArea& given, PaneSettings& placement) {
  const ScreenArea area{given.left, given.top, std::max(given.width, 0), std::max(given.height, 0)};
  if (sameName(section, kMainFormSection)) {
    centre(area, area.width * 4 / 5, area.height * 4 / 5, 0, placement);
    return true;
  }
  for (const TileEdges& tile : kTiles) {
    if (!sameName(section, tile.section)) continue;
    placement.Left = area.left + scaled(tile.left, kGridWidth, area.width);
    placement.Top = area.top + scaled(tile.top, kGridHeight, area.height);
    placement.Width = area.left + scaled(tile.right, kGridWidth, area.width) - placement.Left;
    placement.Height = area.top + scaled(tile.bottom, kGridHeight, area.height) - placement.Top;
    return true;
  }
  for (size_t i = 0; i < kFloating.size(); ++i) {
    if (!sameName(section, kFloating[i].section)) continue;
    const int32_t offset = static_cast<int32_t>(i % 4) * kFloatingStep;
    centre(area, kFloating[i].width, kFloating[i].height, offset, placement);
    return true;
  }
  return false;
}

std::vector<std::pair<std::string, PaneSettings>> firstRunPlacements(const ScreenArea& screen,
                                                                     const ScreenArea& paneArea) {
  std::vector<std::pair<std::string, PaneSettings>> placements;
  auto add = [&](std::string_view section, const ScreenArea& area) {
    PaneSettings placement;
    firstRunPlacement(std::string(section), area, placement);
    placements.emplace_back(section, placement);
  };
  add(kMainFormSection, screen);
  for (const TileEdges& tile : kTiles) add(tile.section, paneArea);
  for (const FloatingSize& floating : kFloating) add(floating.section, screen);
  return placements;
}

}  // namespace tavimor
