#include "browser/search_pattern.h"

#include <re2/re2.h>

#include "platform/text/text_find.h"

namespace tavimor {
namespace {

// PowerBuilder identifiers are made of letters, digits and "_", "$", "#", "%" and "-".
constexpr std::string_view kNotIdentifier = "[^A-Za-z0-9_$#%\\-]";

std::string wholeWordPattern(const std::string& inner) {
  return "(?m)(?:^|" + std::string(kNotIdentifier) + ")(" + inner + ")(?:" + std::string(kNotIdentifier) + "|$)";
}

}  // namespace

std::string invalidPatternText(const std::string& reason) {
  return "The regular expression is not valid: " + reason + ".";
}

SearchPattern::SearchPattern(SearchPattern&&) noexcept = default;
SearchPattern& SearchPattern::operator=(SearchPattern&&) noexcept = default;
SearchPattern::~SearchPattern() = default;

std::optional<SearchPattern> SearchPattern::compile(const std::string& text, SearchOptions options,
                                                    std::string& error) {
  RE2::Options re2Options;
  re2Options.set_case_sensitive(options.MatchCase);
  re2Options.set_log_errors(false);
  re2Options.set_never_nl(true);
  re2Options.set_max_mem(64 << 20);
  const std::string inner = options.RegularExpression ? text : RE2::QuoteMeta(text);
  // The whole-word form captures the user's pattern as group 1; checking the inner pattern
  // alone first gives RE2's reason about what the user typed, not about the wrapper.
  {
    RE2 check(inner, re2Options);
    if (!check.ok()) {
      error = check.error();
      return std::nullopt;
    }
  }
  SearchPattern pattern;
  pattern.wholeWord_ = options.WholeWord;
  pattern.lineByLine_ = options.RegularExpression;
  // A line end in the text never matches (never_nl), so such a literal is left to RE2.
  if (!options.RegularExpression && !options.WholeWord && options.MatchCase && text.find('\n') == std::string::npos) {
    pattern.literal_ = text;
    pattern.literalRare_ = rareBytesOf(text);
  }
  pattern.regex_ = std::make_unique<RE2>(options.WholeWord ? wholeWordPattern(inner) : inner, re2Options);
  if (!pattern.regex_->ok()) {
    error = pattern.regex_->error();
    return std::nullopt;
  }
  return pattern;
}

std::optional<PatternMatch> SearchPattern::findInRow(std::string_view line, std::size_t from) const {
  if (from > line.size()) return std::nullopt;
  if (literal_) {
    const std::size_t at = findText(line, *literal_, from, literalRare_);
    if (at == std::string_view::npos) return std::nullopt;
    return PatternMatch{at, literal_->size()};
  }
  re2::StringPiece groups[2];
  const int group = wholeWord_ ? 1 : 0;
  if (!regex_->Match(line, from, line.size(), RE2::UNANCHORED, groups, group + 1)) return std::nullopt;
  return PatternMatch{static_cast<std::size_t>(groups[group].data() - line.data()), groups[group].size()};
}

std::optional<PatternMatch> SearchPattern::find(std::string_view text, std::size_t from) const {
  // What is not matched row by row is matched in the whole text as in one row.
  if (!lineByLine_) return findInRow(text, from);
  while (from <= text.size()) {
    std::size_t lineEnd = text.find('\n', from);
    const std::size_t next = lineEnd == std::string_view::npos ? text.size() + 1 : lineEnd + 1;
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    std::size_t contentEnd = lineEnd;
    if (contentEnd > from && text[contentEnd - 1] == '\r') --contentEnd;
    if (from == text.size() && from != 0 && text[from - 1] == '\n') break;  // no line after the last LF
    if (auto match = findInRow(text.substr(from, contentEnd - from))) {
      match->Offset += from;
      return match;
    }
    from = next;
  }
  return std::nullopt;
}

}  // namespace tavimor
