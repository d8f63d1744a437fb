#pragma once
// What the Search Results window shows of the hits of Find in Application, and what opening
// one does: the class selected, its item selected in the Hierarchy pane, and the hit's
// line and column selected in the Script pane when its script memo shows the line.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "browser/application_search.h"
#include "browser/object_locator.h"

namespace tavimor {

class TController;

// "Search Results : 12 hits in 5 classes".
std::string searchResultsCaption(const std::vector<SearchHit>& hits);

// The Hierarchy pane node of the hit's item: the class for hits in the class's own text
// and variable sections.
ObjectLocator hitItemLocator(const SearchHit& hit);

// The hit's line as the results list shows it, in runs of plain text and of matches (every
// match on the line), none empty: its leading blanks left out (those before the first
// match), and each tab turned into the spaces up to the next of every kHitTabColumns
// columns, so an indented script line reads like the Script pane's.
inline constexpr int kHitTabColumns = 4;
struct HitLineRun {
  std::string Text;
  bool Match = false;
  bool operator==(const HitLineRun&) const = default;
};
std::vector<HitLineRun> hitLineRuns(const SearchHit& hit);

// What the results list shows beside a hit: the item it lies in ("EVENT", "CONTROL.EVENT",
// "FUNCTION", "CONTROL", a structure), "variables" for a variable declaration, empty for the
// class's own text.
std::string hitItemText(const SearchHit& hit);

void OpenSearchHit(TController& controller, const SearchHit& hit);

// The hit F3 (step 1) or Shift+F3 (step -1) opens among `hitCount` hits: `step` places after
// the current one, never past the first or the last; without a current hit F3 takes the
// first and Shift+F3 the last. None without hits.
std::optional<std::size_t> neighbourHit(std::size_t hitCount, std::optional<std::size_t> current, int step);

}  // namespace tavimor
