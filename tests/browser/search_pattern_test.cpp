#include "browser/search_pattern.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tavimor {
namespace {

struct PatternCase {
  const char* pattern;
  SearchOptions options;
  const char* text;
  std::optional<std::size_t> offset;  // of the first match, none when nothing matches
  std::size_t length = 0;
};

constexpr SearchOptions kPlain{};
constexpr SearchOptions kCase{true, false, false};
constexpr SearchOptions kWord{false, true, false};
constexpr SearchOptions kRegex{false, false, true};
constexpr SearchOptions kWordRegex{false, true, true};

class SearchPatternTable : public ::testing::TestWithParam<PatternCase> {};

TEST_P(SearchPatternTable, FindsTheFirstMatchOnOneLine) {
  const PatternCase& c = GetParam();
  std::string error;
  std::optional<SearchPattern> pattern = SearchPattern::compile(c.pattern, c.options, error);
  ASSERT_TRUE(pattern) << error;
  const std::optional<PatternMatch> match = pattern->find(c.text, 0);
  ASSERT_EQ(match.has_value(), c.offset.has_value()) << c.pattern << " in " << c.text;
  if (!match) return;
  EXPECT_EQ(match->Offset, *c.offset) << c.pattern << " in " << c.text;
  EXPECT_EQ(match->Length, c.length) << c.pattern << " in " << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Options, SearchPatternTable,
    ::testing::Values(
        // Letter case is ignored unless asked for, for non-ASCII letters too.
        PatternCase{"Target", kPlain, "x = target", 4, 6}, PatternCase{"Target", kCase, "x = target", std::nullopt},
        PatternCase{"Target", kCase, "target Target", 7, 6},
        PatternCase{"\xc3\x89t\xc3\xa9", kPlain, "l'\xc3\xa9t\xc3\xa9", 2, 5},
        // A literal's metacharacters stand for themselves.
        PatternCase{"a.b", kPlain, "axb a.b", 4, 3}, PatternCase{"f(x)", kPlain, "y = f(x)", 4, 4},
        PatternCase{"a.b", kCase, "axb a.b", 4, 3}, PatternCase{"f(x)", kCase, "y = F(x) f(x)", 9, 4},
        // Nor does a literal match across a line end, or an empty one anything but its start.
        PatternCase{"a\nb", kCase, "a\nb", std::nullopt}, PatternCase{"a\nb", kPlain, "a\nb", std::nullopt},
        PatternCase{"", kCase, "abc", 0, 0},
        // Whole words end at PowerBuilder identifier characters, "$", "#", "%" and "-" among them.
        PatternCase{"count", kWord, "li_count = 1", std::nullopt},
        PatternCase{"count", kWord, "count$ = 1", std::nullopt}, PatternCase{"count", kWord, "x-count", std::nullopt},
        PatternCase{"count", kWord, "#count", std::nullopt}, PatternCase{"count", kWord, "a = count + 1", 4, 5},
        PatternCase{"count", kWord, "li_count = count", 11, 5}, PatternCase{"count", kWord, "count", 0, 5},
        PatternCase{"count", kWord, "(count)", 1, 5},
        // Regular expressions see one line: ^ and $ at its ends, the CR LF never matched.
        PatternCase{"li_.*=", kRegex, "x; li_a = 1", 3, 6}, PatternCase{"^end", kRegex, "  end\r\nend if", 7, 3},
        PatternCase{"x$", kRegex, "ax\r\nb", 1, 1}, PatternCase{"a\\s+b", kRegex, "a\r\nb", std::nullopt},
        PatternCase{"[^q]+", kRegex, "\r\nab", 2, 2},
        // The whole-word test applies to every way the expression can match.
        PatternCase{"ab|abc", kWordRegex, "abc d", 0, 3}, PatternCase{"of_\\w+", kWordRegex, "x.of_get()", 2, 6}));

TEST(SearchPattern, LiteralSearchFindsMatchesOnLaterLinesFromALineStart) {
  std::string error;
  std::optional<SearchPattern> pattern = SearchPattern::compile("end", kWord, error);
  ASSERT_TRUE(pattern);
  const std::string text = "ending\r\nx = end\r\nend\r\n";
  ASSERT_EQ(pattern->find(text, 0)->Offset, 12u);
  ASSERT_EQ(pattern->find(text, 17)->Offset, 17u);
  EXPECT_FALSE(pattern->find(text, 22));
}

TEST(SearchPattern, AnInvalidExpressionGivesRe2sReasonAboutWhatWasTyped) {
  for (SearchOptions options : {kRegex, kWordRegex}) {
    std::string error;
    EXPECT_FALSE(SearchPattern::compile("of_(get", options, error));
    EXPECT_EQ(invalidPatternText(error), "The regular expression is not valid: missing ): of_(get.");
  }
  std::string error;
  EXPECT_TRUE(SearchPattern::compile("of_(get", kPlain, error)) << "a literal is never invalid";
}

}  // namespace
}  // namespace tavimor
