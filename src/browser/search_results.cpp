#include "browser/search_results.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "browser/class_selection.h"
#include "browser/controller.h"
#include "browser/pane_views.h"
#include "platform/text/utf.h"

namespace tavimor {

std::string searchResultsCaption(const std::vector<SearchHit>& hits) {
  std::set<std::string> classes;
  for (const SearchHit& hit : hits) classes.insert(hit.EntryName);
  return "Search Results : " + std::to_string(hits.size()) + (hits.size() == 1 ? " hit in " : " hits in ") +
         std::to_string(classes.size()) + (classes.size() == 1 ? " class" : " classes");
}

ObjectLocator hitItemLocator(const SearchHit& hit) {
  ObjectLocator locator = ObjectLocator::forClass(hit.EntryName);
  switch (hit.ItemKind) {
    case SourceItemKind::Event:
    case SourceItemKind::Function:
    case SourceItemKind::Structure:
      locator.Kind = ObjectLocator::kSelectItem;
      locator.ObjectName = hit.ControlName;
      locator.ItemName = hit.ItemName;
      break;
    case SourceItemKind::Control:
      locator.Kind = ObjectLocator::kSelectItem;
      locator.ItemName = hit.ControlName;
      break;
    case SourceItemKind::Class:
    case SourceItemKind::Variables: break;
  }
  return locator;
}

std::vector<HitLineRun> hitLineRuns(const SearchHit& hit) {
  // The matches as character spans [begin, end), left to right.
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  auto addSpan = [&](int column, int length) {
    const std::size_t begin = static_cast<std::size_t>(std::max(column - 1, 0));
    spans.emplace_back(begin, begin + static_cast<std::size_t>(std::max(length, 0)));
  };
  addSpan(hit.Column, hit.MatchLength);
  for (const LineMatch& match : hit.MoreMatches) addSpan(match.Column, match.Length);

  std::vector<HitLineRun> runs;
  auto runFor = [&](bool match) -> std::string& {
    if (runs.empty() || runs.back().Match != match) runs.push_back({{}, match});
    return runs.back().Text;
  };
  const std::string_view text = hit.Text;
  std::size_t next = 0;   // the first span not yet passed
  std::size_t index = 0;  // in characters
  std::size_t column = 0;
  bool leading = true;
  for (std::size_t at = 0; at < text.size(); ++index) {
    const char32_t c = nextUtf8(text, at);
    while (next < spans.size() && index >= spans[next].second) ++next;
    const bool inMatch = next < spans.size() && index >= spans[next].first;
    leading = leading && (c == ' ' || c == '\t') && index < spans.front().first;
    if (leading) continue;
    std::string& run = runFor(inMatch);
    if (c == '\t') {
      const std::size_t spaces = kHitTabColumns - column % kHitTabColumns;
      run.append(spaces, ' ');
      column += spaces;
    } else {
      appendUtf8(run, c);
      ++column;
    }
  }
  return runs;
}

std::string hitItemText(const SearchHit& hit) {
  return hit.ItemKind == SourceItemKind::Variables ? "variables" : hitLocator(hit);
}

void OpenSearchHit(TController& controller, const SearchHit& hit) {
  if (controller.state.Busy) return;
  SelectClass(controller, hit.EntryName);
  const ObjectLocator locator = hitItemLocator(hit);
  if (locator.Kind == ObjectLocator::kSelectItem) {
    HierarchyPaneView* hierarchy = controller.host().hierarchyPane();
    if (!hierarchy || !hierarchy->SelectHierarchyItem(locator)) return;
  }
  // Text no script memo shows opens its class or item without moving the caret.
  if (!hit.InScript) return;
  if (ScriptPaneView* script = controller.host().scriptPane())
    script->selectScriptText(hit.Line, hit.Column - 1, hit.MatchLength);
}

std::optional<std::size_t> neighbourHit(std::size_t hitCount, std::optional<std::size_t> current, int step) {
  if (hitCount == 0) return std::nullopt;
  const long last = static_cast<long>(hitCount) - 1;
  const long from = current && *current < hitCount ? static_cast<long>(*current) : (step > 0 ? -1 : last + 1);
  return static_cast<std::size_t>(std::clamp<long>(from + step, 0, last));
}

}  // namespace tavimor
