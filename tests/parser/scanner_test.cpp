#include "parser/scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_ui_host.h"

namespace tavimor {
namespace {

using testing::RecordingUiHost;

struct Read {
  std::string result;
  bool flag;
  std::string rest;
};

// Reads items until the text is used up (or 20 reads), recording what each call leaves.
std::vector<Read> readItems(TScanner& scanner, std::string_view text, int count) {
  std::vector<Read> reads;
  std::string_view cursor = text;
  for (int i = 0; i < count; ++i) {
    bool flag = false;
    std::string item = scanner.GetItemList(cursor, flag);
    reads.push_back({item, flag, std::string(cursor)});
  }
  return reads;
}

std::vector<Read> readWords(TScanner& scanner, std::string_view text, int count) {
  std::vector<Read> reads;
  std::string_view cursor = text;
  for (int i = 0; i < count; ++i) {
    bool flag = false;
    std::string word = scanner.GetToken(cursor, flag);
    reads.push_back({word, flag, std::string(cursor)});
  }
  return reads;
}

void expectReads(const std::vector<Read>& actual, const std::vector<Read>& expected, const std::string& label) {
  ASSERT_EQ(actual.size(), expected.size()) << label;
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].result, expected[i].result) << label << " read " << i;
    EXPECT_EQ(actual[i].flag, expected[i].flag) << label << " read " << i;
    EXPECT_EQ(actual[i].rest, expected[i].rest) << label << " read " << i;
  }
}

TEST(ScannerGetItemList, ItemsBreakAtCommasLineEndsAndComments) {
  struct Case {
    const char* label;
    std::string text;
    std::vector<Read> reads;
  } cases[] = {
      {"three names",
       "integer a, b, c\r\nstring s\r\n",
       {{"integer a", false, " b, c\r\nstring s\r\n"},
        {" b", false, " c\r\nstring s\r\n"},
        {" c", true, "string s\r\n"}}},
      {"comma inside quotes", "string s = \"a, b\", t\r\n", {{"string s = \"a, b\"", false, " t\r\n"}}},
      {"apostrophes too", "string s = 'x,y'\r\n", {{"string s = 'x,y'", true, ""}}},
      {"comma inside parentheses", "x = f(a, b)\r\n", {{"x = f(a, b)", true, ""}}},
      {"brackets and braces", "integer a[2,3] = {1, 2}, b\r\n", {{"integer a[2,3] = {1, 2}", false, " b\r\n"}}},
      {"brackets do not nest", "x = f(g(a), b)\r\n", {{"x = f(g(a)", false, " b)\r\n"}}},
      {"continuation joined",
       "string s = \"a\" + &\r\n  \"b\", t\r\n",
       {{"string s = \"a\" +   \"b\"", false, " t\r\n"}}},
      {"text after & dropped", "a &junk\r\nb\r\n", {{"a b", true, ""}}},
      {"& without line end", "a & b", {{"a ", true, "b"}}},
      {"line comment", "integer a // note\r\nnext\r\n", {{"integer a ", true, "next\r\n"}}},
      {"line comment on last line", "integer a // note", {{"integer a ", true, ""}}},
      {"block comment ends statement", "integer a /* x */ , b\r\n", {{"integer a ", true, " , b\r\n"}}},
      {"unclosed block comment", "integer a /* x", {{"integer a ", true, ""}}},
      {"single slash is no break", "x = a / b\r\n", {{"x = a / b", true, ""}}},
      {"unclosed quote", "string s = \"abc, d\r\nnext\r\n", {{"", true, ""}}},
      {"unclosed bracket", "integer a[3, b\r\n", {{"", true, ""}}},
      {"empty text", "", {{"", true, ""}}},
      {"leading white space kept", "\t  a\r\n", {{"\t  a", true, ""}}},
      // The last item of a list without a line end still comes back.
      {"no line end", "a, b", {{"a", false, " b"}, {" b", false, ""}}},
  };
  for (const auto& c : cases) {
    RecordingUiHost host;
    TScanner scanner(host);
    expectReads(readItems(scanner, c.text, static_cast<int>(c.reads.size())), c.reads, c.label);
    EXPECT_TRUE(host.messages.empty()) << c.label;
  }
}

TEST(ScannerGetToken, WordsAndWhatTheyLeave) {
  struct Case {
    const char* label;
    std::string text;
    std::vector<Read> reads;
  } cases[] = {
      {"two words of a line",
       "  integer ii_count\r\n",
       {{"integer", false, " ii_count\r\n"}, {"ii_count", true, "\r\n"}}},
      {"label", "public:\r\n", {{"public", false, ":\r\n"}, {":", false, "\r\n"}}},
      {"parenthesis ends a word", "of_test(a)", {{"of_test", false, "(a)"}}},
      {"comma does not end a word", "a,b c", {{"a,b", false, " c"}}},
      {"equals ends a word and is skipped", "a=5\r\n", {{"a", false, "=5\r\n"}, {"5", true, "\r\n"}}},
      {"last word of the text", "integer", {{"integer", true, ""}}},
      {"semicolon separates", ";x;", {{"x", false, ";"}}},
      {"line comment", "// note\r\nint x", {{"", true, "int x"}}},
      {"block comment", "/* a\r\nb */ int", {{"", true, " int"}}},
      {"separators before a comment are the result", "\t// note\r\nx", {{"\t", true, "x"}}},
      {"empty text", "", {{"", true, ""}}},
      // Only separators: nothing is skipped, so the first one is read as a word.
      {"all separators", " \r\n", {{" ", true, "\r\n"}, {"\r", false, "\n"}, {"\n", true, ""}}},
      {"lone comma", ",", {{",", false, ""}}},
  };
  for (const auto& c : cases) {
    RecordingUiHost host;
    TScanner scanner(host);
    expectReads(readWords(scanner, c.text, static_cast<int>(c.reads.size())), c.reads, c.label);
    EXPECT_TRUE(host.messages.empty()) << c.label;
  }
}

TEST(ScannerLimits, WordsAreWholeAndLongItemsAreCutWithOneMessage) {
  RecordingUiHost host;
  TScanner scanner(host);
  std::string longWord(300, 'w');
  std::string_view cursor;
  bool flag = false;

  // A word can be a name: it is never cut.
  std::string text = longWord + " next";
  cursor = text;
  EXPECT_EQ(scanner.GetToken(cursor, flag), longWord);
  EXPECT_EQ(cursor, " next");
  EXPECT_TRUE(host.messages.empty());

  std::string item = std::string(3000, 'i') + "\r\nrest";
  cursor = item;
  EXPECT_EQ(scanner.GetItemList(cursor, flag), std::string(2048, 'i'));
  EXPECT_EQ(cursor, "rest");
  EXPECT_EQ(host.messages.size(), 1u);

  // The limit counts characters, not bytes: 2048 Greek letters (4096 bytes) fit.
  host.messages.clear();
  std::string greek;
  for (int i = 0; i < 2048; ++i) greek += "\xCE\xB1";
  std::string greekItem = greek + "\xCE\xB2\r\n";
  cursor = greekItem;
  EXPECT_EQ(scanner.GetItemList(cursor, flag), greek);
  EXPECT_EQ(host.messages.size(), 1u);
  greekItem = greek + "\r\n";
  cursor = greekItem;
  host.messages.clear();
  EXPECT_EQ(scanner.GetItemList(cursor, flag), greek);
  EXPECT_TRUE(host.messages.empty());
}

TEST(ScannerLimits, ContinuedItemStopsGrowingAtTheLimit) {
  RecordingUiHost host;
  TScanner scanner(host);
  std::string text = std::string(2000, 'a') + "&\r\n" + std::string(100, 'b') + "&\r\n" + "ccc\r\n";
  std::string_view cursor = text;
  bool flag = false;
  std::string item = scanner.GetItemList(cursor, flag);
  EXPECT_EQ(item, std::string(2000, 'a') + std::string(48, 'b'));
  EXPECT_TRUE(flag);
  EXPECT_EQ(cursor, "");
  EXPECT_EQ(host.messages.size(), 2u);  // each cut append is reported
}

TEST(ScannerGetTokens, SplitsAtSpacesOnly) {
  struct Case {
    std::string line;
    int result;
    std::vector<std::string> tokens;
  } cases[] = {
      {"w_main from window", 2, {"w_main", "from", "window"}},
      {"w_main", -1, {}},
      {"  cb_1 from commandbutton within w_main", 4, {"cb_1", "from", "commandbutton", "within", "w_main"}},
      {"a  b", 1, {"a", "b"}},
      {"a b c ", 3, {"a", "b", "c", ""}},
      {"a\tb c", 1, {"a\tb", "c"}},
      {"   ", -1, {}},
      {"", -1, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> tokens{"stale"};
    EXPECT_EQ(GetTokens(c.line, tokens), c.result) << c.line;
    EXPECT_EQ(tokens, c.tokens) << c.line;
  }
}

TEST(ScannerHelpers, SpanScanAndSkip) {
  EXPECT_EQ(SpanOf("  ;x", kWordSeparators), 3u);
  EXPECT_EQ(SpanOf("x", kWordSeparators), 0u);
  EXPECT_EQ(SpanOf(" ;\r\n", kWordSeparators), 0u);  // all of it: nothing counted
  EXPECT_EQ(ScanForAny("abc(d", kWordEnds), 3u);
  EXPECT_EQ(ScanForAny("abcd", kWordEnds), std::string_view::npos);
  std::string_view cursor = " \t\r\nx \r\n";
  SkipWhite(cursor);
  EXPECT_EQ(cursor, "x \r\n");
  cursor = "\r\n ";
  SkipWhite(cursor);
  EXPECT_EQ(cursor, "");
}

}  // namespace
}  // namespace tavimor
