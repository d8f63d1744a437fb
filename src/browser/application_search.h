#pragma once
// Find in Application: every entry of the loaded application, exported afresh so that a
// changed library is searched as it is now (unless the caller searched the source the load
// read: TController::EntrySourceRead), searched for one pattern. One hit per matching line, at
// its first match, with the item it lies in, its place in the Script pane and the line's
// further matches.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "browser/search_pattern.h"
#include "browser/source_items.h"

namespace tavimor {

class TController;

// A match on a hit's line: its column (in characters, from 1) and length (in characters).
struct LineMatch {
  int Column = 0;
  int Length = 0;
  bool operator==(const LineMatch&) const = default;
};

struct SearchHit {
  std::string EntryName;
  std::int32_t EntryType = 0;
  std::string Library;
  SourceItemKind ItemKind = SourceItemKind::Class;
  std::string ControlName;  // as SourceItem
  std::string ItemName;
  std::string ControlType;  // as SourceItem
  // True when the Script pane's script memo shows the line; Line and Column are then the
  // memo's (Line counted as the Script pane counts it), else Column is the source line's.
  bool InScript = false;
  int Line = 0;
  int Column = 0;       // in characters, from 1
  int MatchLength = 0;  // in characters
  int SourceLine = 0;   // in the exported source, from 1
  std::string Text;     // the line as the memo shows it (or the source line), without its line end
  // The matches on the line after the first, left to right (none that is empty or, with
  // codeOnly, begins in a comment or a string).
  std::vector<LineMatch> MoreMatches;
};

// The hits of one entry's exported source; the entry fields are left empty. With codeOnly,
// matches that begin in a comment or a string are no hits.
void searchSource(std::string_view source, const SearchPattern& pattern, std::vector<SearchHit>& hits,
                  bool codeOnly = false);
// The same hits, each handed to `use` as it is found (one object, reused for the next hit).
void forEachHit(std::string_view source, const SearchPattern& pattern, bool codeOnly,
                const std::function<void(const SearchHit&)>& use);

enum class SearchOutcome { Completed, Cancelled, InvalidPattern, Refused };

// Whether Find in Application opens its dialog: not while an operation runs, and not before
// an application is loaded.
bool FindInApplicationAvailable(const TController& controller);

// Searches every library entry of the controller's Entries in entry order, inside the
// operation bracket with "Searching... n%" in status cell 0, which gets back the text it
// held before when the search ends, however it ends. Refused while Busy. An invalid
// pattern shows its message and searches nothing. Cancel, or an export that fails (after
// the library access's message), ends the search with the hits found so far.
SearchOutcome SearchApplication(TController& controller, const std::string& patternText, SearchOptions options,
                                std::vector<SearchHit>& hits);

// Receives the hits of one entry as soon as its source has been searched (never an empty
// list); it may move them away.
using SearchHitSink = std::function<void(std::vector<SearchHit>& entryHits)>;

// Asked for each entry, in order, before the search reads it: true when the caller has
// searched that entry already (the source the load read, through TController::EntrySourceRead)
// and has used its hits now; the search then passes over the entry.
using SearchedBefore = std::function<bool(const std::string& entryName)>;

// The same search, handing each entry's hits to `sink` instead of keeping them, so that a
// caller that prints them holds no more than one entry's hits at a time.
SearchOutcome SearchApplication(TController& controller, const std::string& patternText, SearchOptions options,
                                const SearchHitSink& sink, const SearchedBefore& searchedBefore = {});

// The --item locator of a hit: "EVENT", "FUNCTION", "CONTROL.EVENT", "CONTROL", a
// structure's name, or empty for the class itself.
std::string hitLocator(const SearchHit& hit);

}  // namespace tavimor
