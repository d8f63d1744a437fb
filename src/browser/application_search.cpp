#include "browser/application_search.h"

#include <algorithm>

#include "browser/controller.h"
#include "browser/operation.h"
#include "browser/progress_shown.h"
#include "pbaccess/lib_entry_info.h"
#include "platform/text/utf.h"

namespace tavimor {
namespace {

constexpr std::size_t npos = std::string_view::npos;

int chars(std::string_view text) { return static_cast<int>(utf8Length(text)); }

}  // namespace

// Counts the line ends before a position, going forward through the source only once.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : text_(text) {}
  std::size_t linesBefore(std::size_t position) {
    lines_ += static_cast<std::size_t>(std::count(text_.begin() + counted_, text_.begin() + position, '\n'));
    counted_ = position;
    return lines_;
  }

 private:
  std::string_view text_;
  std::size_t counted_ = 0;
  std::size_t lines_ = 0;
};

// The rows of the source as the user sees them: its lines, with a line split where a
// script memo starts within it (after an event header or a prototype) and where the Script
// pane breaks the line after an ancestor call.
class SourceRows {
 public:
  SourceRows(std::string_view text, const std::vector<SourceItem>& items) : text_(text) {
    for (const SourceItem& item : items)
      for (std::size_t split : {item.MemoStart, item.BreakAfter})
        if (split != npos && split > 0 && split < text.size() && text[split - 1] != '\n' && text[split] != '\r' &&
            text[split] != '\n')
          splits_.push_back(split);
    std::sort(splits_.begin(), splits_.end());
  }

  struct Row {
    std::size_t Start;
    std::size_t End;   // without the line end
    std::size_t Next;  // the next row's start, past the size at the end
  };

  // The row holding position.
  Row rowAt(std::size_t position) const {
    std::size_t lineStart = position == 0 ? npos : text_.rfind('\n', position - 1);
    lineStart = lineStart == npos ? 0 : lineStart + 1;
    std::size_t lineEnd = text_.find('\n', position);
    const std::size_t lineNext = lineEnd == npos ? text_.size() + 1 : lineEnd + 1;
    if (lineEnd == npos) lineEnd = text_.size();
    if (lineEnd > lineStart && text_[lineEnd - 1] == '\r') --lineEnd;
    Row row{lineStart, lineEnd, lineNext};
    auto after = std::upper_bound(splits_.begin(), splits_.end(), position);
    if (after != splits_.begin() && *std::prev(after) > lineStart) row.Start = *std::prev(after);
    if (after != splits_.end() && *after < lineEnd) row.End = row.Next = *after;
    return row;
  }

 private:
  std::string_view text_;
  std::vector<std::size_t> splits_;
};

void searchSource(std::string_view source, const SearchPattern& pattern, std::vector<SearchHit>& hits) {
  const std::vector<SourceItem> items = sourceItems(source);
  const SourceRows rows(source, items);
  std::vector<std::size_t> memoLines;
  {
    LineCounter counter(source);
    for (const SourceItem& item : items) memoLines.push_back(counter.linesBefore(item.MemoStart));
  }
  LineCounter counter(source);
  std::size_t from = 0;
  while (from <= source.size()) {
    if (from == source.size() && from > 0 && source[from - 1] == '\n') break;  // no row after the last line end
    std::optional<PatternMatch> match;
    SourceRows::Row row{};
    if (pattern.matchesRowByRow()) {
      row = rows.rowAt(from);
      match = pattern.findInRow(source.substr(row.Start, row.End - row.Start));
      if (!match) {
        from = row.Next;
        continue;
      }
      match->Offset += row.Start;
    } else {
      match = pattern.find(source, from);
      if (!match) break;
      row = rows.rowAt(match->Offset);
    }
    const std::size_t at = match->Offset;

    SearchHit hit;
    const std::size_t line = counter.linesBefore(at);
    hit.SourceLine = static_cast<int>(line) + 1;
    if (const SourceItem* item = itemAt(items, at)) {
      hit.ItemKind = item->Kind;
      hit.ControlName = item->ControlName;
      hit.ItemName = item->ItemName;
      hit.ControlType = item->ControlType;
      const ScriptPosition where =
          scriptPosition(*item, at, line, memoLines[static_cast<std::size_t>(item - items.data())]);
      hit.InScript = where.InScript;
      hit.Line = where.Line;
    }
    const std::size_t matchEnd = std::min(at + match->Length, row.End);
    hit.Column = chars(source.substr(row.Start, at - row.Start)) + 1;
    hit.MatchLength = chars(source.substr(at, matchEnd - at));
    hit.Text = std::string(source.substr(row.Start, row.End - row.Start));
    hits.push_back(std::move(hit));
    from = row.Next;
  }
}

std::string hitLocator(const SearchHit& hit) {
  switch (hit.ItemKind) {
    case SourceItemKind::Event:
    case SourceItemKind::Function: return hit.ControlName.empty() ? hit.ItemName : hit.ControlName + "." + hit.ItemName;
    case SourceItemKind::Control: return hit.ControlName;
    case SourceItemKind::Structure: return hit.ItemName;
    case SourceItemKind::Class:
    case SourceItemKind::Variables: return {};
  }
  return {};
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
                                const SearchHitSink& sink) {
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

    TLibEntryInfo* record = nullptr;
    const bool exported = controller.Orca->ExportEntry(name, source, false, record);
    // A failed export has told the user why and asked for the stop.
    if (!exported || state.CancelRequested) return end(SearchOutcome::Cancelled);
    hits.clear();
    searchSource(source, *pattern, hits);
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
