#pragma once
// What the user searches the application for: a literal text or an RE2 regular expression,
// with letter case matched or ignored, and optionally only at identifier boundaries. RE2
// matches in time linear in the text, so no pattern can make a search hang.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/text_find.h"

namespace re2 {
class RE2;
}

namespace tavimor {

struct SearchOptions {
  bool MatchCase = false;
  bool WholeWord = false;
  bool RegularExpression = false;
  bool CodeOnly = false;  // matches that begin inside a comment or a string do not count
};

// One match: byte offset into the searched text and byte length.
struct PatternMatch {
  std::size_t Offset = 0;
  std::size_t Length = 0;
};

class SearchPattern {
 public:
  // The compiled pattern, or none with RE2's reason in error.
  static std::optional<SearchPattern> compile(const std::string& text, SearchOptions options, std::string& error);

  SearchPattern(SearchPattern&&) noexcept;
  SearchPattern& operator=(SearchPattern&&) noexcept;
  ~SearchPattern();

  // True for a regular expression: it is matched one row at a time (findInRow), so that
  // ^, $ and classes see the row alone. A literal cannot span lines and is searched
  // through the whole text at once (find), which is much faster.
  bool matchesRowByRow() const { return lineByLine_; }

  // The first match in text at or after from (a line start); the lines end with LF,
  // optionally preceded by CR, which is never part of a match.
  std::optional<PatternMatch> find(std::string_view text, std::size_t from) const;

  // The first match in one row, a line or part of one, without its line end, at or after
  // from (what comes before it is the match's context only).
  std::optional<PatternMatch> findInRow(std::string_view row, std::size_t from = 0) const;

 private:
  SearchPattern() = default;

  std::unique_ptr<re2::RE2> regex_;
  // A literal whose letter case counts is found by comparing bytes, as RE2 would find it.
  std::optional<std::string> literal_;
  RareBytes literalRare_;
  bool wholeWord_ = false;
  bool lineByLine_ = false;
};

// The message shown for a pattern RE2 refuses, with RE2's reason.
std::string invalidPatternText(const std::string& reason);
inline constexpr const char* kFindInApplicationCaption = "Find in Application";

}  // namespace tavimor
