#include "browser/application_search.h"

#include <algorithm>

#include "browser/controller.h"
#include "browser/operation.h"
#include "browser/progress_shown.h"
#include "browser/source_rows.h"
#include "parser/source_tokens.h"
#include "pbaccess/lib_entry_info.h"
#include "platform/text/utf.h"

namespace tavimor {
namespace {

int chars(std::string_view text) { return static_cast<int>(utf8Length(text)); }

// The matches of the row after the one ending at `from` (bytes into the row), as the hit's
// further matches.
void addFurtherMatches(std::string_view row, std::size_t rowStart, std::size_t from, const SearchPattern& pattern,
                       const std::vector<TextSpan>& skipped, SearchHit& hit) {
  while (from < row.size()) {
    const std::optional<PatternMatch> match = pattern.findInRow(row, from);
    if (!match || match->Length == 0) return;
    if (const TextSpan* span = skipped.empty() ? nullptr : spanHolding(skipped, rowStart + match->Offset)) {
      from = span->End - rowStart;
      continue;
    }
    const std::size_t end = std::min(match->Offset + match->Length, row.size());
    hit.MoreMatches.push_back(
        {chars(row.substr(0, match->Offset)) + 1, chars(row.substr(match->Offset, end - match->Offset))});
    from = end;
  }
}

}  // namespace

void searchSource(std::string_view source, const SearchPattern& pattern, std::vector<SearchHit>& hits, bool codeOnly) {
  forEachHit(source, pattern, codeOnly, [&hits](const SearchHit& hit) { hits.push_back(hit); });
}

void forEachHit(std::string_view source, const SearchPattern& pattern, bool codeOnly,
                const std::function<void(const SearchHit&)>& use) {
  // Most sources hold no match of a literal: they are answered before the items are read.
  if (!pattern.matchesRowByRow() && !pattern.find(source, 0)) return;
  const std::vector<SourceItem> items = sourceItems(source);
  // With codeOnly a match that begins in a comment or a string is passed over, and the
  // search goes on after that comment or string.
  const std::vector<TextSpan> skipped = codeOnly ? commentAndStringSpans(source) : std::vector<TextSpan>();
  const SourceRows rows(source, items);
  // The lines before each item's memo are counted when a hit in it needs them: hits come
  // in source order and a hit stands before its item's memo or after it, so one counter
  // going forward serves both.
  constexpr std::size_t kNotCounted = std::string_view::npos;
  std::vector<std::size_t> memoLines(items.size(), kNotCounted);
  LineCounter counter(source);
  SearchHit hit;                        // one for every hit, so that its strings keep their room
  const SourceItem* hitItem = nullptr;  // the item whose names the hit holds
  std::size_t from = 0;
  while (from <= source.size()) {
    if (from == source.size() && from > 0 && source[from - 1] == '\n') break;  // no row after the last line end
    std::optional<PatternMatch> match;
    SourceRows::Row row{};
    if (pattern.matchesRowByRow()) {
      row = rows.rowAt(from);
      const std::string_view rowText = source.substr(row.Start, row.End - row.Start);
      match = pattern.findInRow(rowText);
      while (match && !skipped.empty()) {
        const TextSpan* span = spanHolding(skipped, row.Start + match->Offset);
        if (!span) break;
        match = pattern.findInRow(rowText, span->End - row.Start);
      }
      if (!match) {
        from = row.Next;
        continue;
      }
      match->Offset += row.Start;
    } else {
      match = pattern.find(source, from);
      while (match && !skipped.empty()) {
        const TextSpan* span = spanHolding(skipped, match->Offset);
        if (!span) break;
        match = pattern.find(source, span->End);
      }
      if (!match) break;
      row = rows.rowAt(match->Offset);
    }
    const std::size_t at = match->Offset;

    const SourceItem* item = itemAt(items, at);
    std::size_t* memoLine = item ? &memoLines[static_cast<std::size_t>(item - items.data())] : nullptr;
    if (memoLine && *memoLine == kNotCounted && item->MemoStart <= at) *memoLine = counter.linesBefore(item->MemoStart);
    const std::size_t line = counter.linesBefore(at);
    hit.SourceLine = static_cast<int>(line) + 1;
    if (item != hitItem) {  // hits mostly come several to an item; a fresh hit holds no item
      hitItem = item;
      hit.ItemKind = item ? item->Kind : SourceItemKind::Class;
      hit.ControlName.assign(item ? std::string_view(item->ControlName) : std::string_view());
      hit.ItemName.assign(item ? std::string_view(item->ItemName) : std::string_view());
      hit.ControlType.assign(item ? std::string_view(item->ControlType) : std::string_view());
    }
    const ScriptPosition where = item ? scriptPosition(*item, at, line, *memoLine) : ScriptPosition{};
    hit.InScript = where.InScript;
    hit.Line = where.Line;
    const std::size_t matchEnd = std::min(at + match->Length, row.End);
    hit.Column = chars(source.substr(row.Start, at - row.Start)) + 1;
    hit.MatchLength = chars(source.substr(at, matchEnd - at));
    hit.Text.assign(source.substr(row.Start, row.End - row.Start));
    hit.MoreMatches.clear();
    if (match->Length > 0) addFurtherMatches(hit.Text, row.Start, matchEnd - row.Start, pattern, skipped, hit);
    use(hit);
    from = row.Next;
  }
}

std::string hitLocator(const SearchHit& hit) { return itemLocator(hit.ItemKind, hit.ControlName, hit.ItemName); }

bool FindInApplicationAvailable(const TController& controller) {
  return !controller.state.Busy && !controller.Entries.empty();
}

SearchOutcome SearchApplication(TController& controller, const std::string& patternText, SearchOptions options,
                                std::vector<SearchHit>& hits) {
  return SearchApplication(controller, patternText, options, [&hits](std::vector<SearchHit>& entryHits) {
    if (hits.empty())
      hits = std::move(entryHits);
    else
      hits.insert(hits.end(), std::make_move_iterator(entryHits.begin()), std::make_move_iterator(entryHits.end()));
  });
}

SearchOutcome SearchApplication(TController& controller, const std::string& patternText, SearchOptions options,
                                const SearchHitSink& sink, const SearchedBefore& searchedBefore) {
  AppState& state = controller.state;
  if (state.Busy) return SearchOutcome::Refused;
  BrowserHost& host = controller.host();
  std::string reason;
  std::optional<SearchPattern> pattern = SearchPattern::compile(patternText, options, reason);
  if (!pattern) {
    showMessage(host, invalidPatternText(reason), kFindInApplicationCaption, MsgIcon::Error);
    return SearchOutcome::InvalidPattern;
  }

  // "Searching... n%" is the search's own: every end of it puts back the status it found
  // (the load's "Objects = n"), as the Search Results window counts the hits.
  const std::string statusBefore = state.LastStatusText;
  auto end = [&](SearchOutcome outcome) {
    controller.ShowStatus(statusBefore);
    if (outcome == SearchOutcome::Cancelled)
      CancelOperation(controller);
    else
      EndOperation(controller);
    return outcome;
  };
  BeginOperation(controller);
  ProgressShown progress(host);
  std::string source;
  std::vector<SearchHit> hits;  // of one entry
  const std::size_t count = controller.Entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    host.pumpMessages();
    if (state.CancelRequested || !controller.Orca) return end(SearchOutcome::Cancelled);
    // Entries is only read while the loop pumps, so the copies stay valid.
    const std::string name = controller.Entries[i].Name;
    TLibEntryInfo* info = controller.Entries[i].Info;
    if (!info) continue;  // the globals object has no source
    const int percent = static_cast<int>((i + 1) * 100 / count);
    controller.ShowStatus("Searching... " + std::to_string(percent) + "%");
    host.showProgress(percent);

    TLibEntryInfo* record = info;
    if (searchedBefore && searchedBefore(name)) continue;
    const bool exported = controller.Orca->ExportEntry(name, source, false, record);
    // A failed export has told the user why and asked for the stop.
    if (!exported || state.CancelRequested) return end(SearchOutcome::Cancelled);
    hits.clear();
    searchSource(source, *pattern, hits, options.CodeOnly);
    if (hits.empty()) continue;
    const std::int32_t type = record ? record->EntryType : info->EntryType;
    const std::int16_t libraryIndex = record ? record->LibraryIndex : info->LibraryIndex;
    const std::string library =
        libraryIndex >= 0 && static_cast<std::size_t>(libraryIndex) < controller.Libraries.size()
            ? controller.Libraries[libraryIndex]
            : std::string();
    for (SearchHit& hit : hits) {
      hit.EntryName = name;
      hit.EntryType = type;
      hit.Library = library;
    }
    sink(hits);
  }
  return end(SearchOutcome::Completed);
}

}  // namespace tavimor
