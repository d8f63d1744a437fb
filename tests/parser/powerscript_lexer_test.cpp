// The pieces of PowerScript the script memo colours, line by line.

#include "parser/powerscript_lexer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tavimor {
namespace {

std::string narrow(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

// "K:call A:super:: K:open": each token's kind and text.
std::string describe(std::u16string_view line, const std::vector<ScriptToken>& tokens) {
  std::string out;
  for (const ScriptToken& t : tokens) {
    const char* kind = "KCSNA" + static_cast<int>(t.Kind);
    out += (out.empty() ? "" : " ") + std::string(1, *kind) + ":" + narrow(line.substr(t.Start, t.Length));
  }
  return out;
}

bool isAscii(std::u16string_view line) {
  return std::all_of(line.begin(), line.end(), [](char16_t c) { return c < 0x80; });
}

// A line of ASCII read as bytes comes apart as its UTF-16 units do, identifiers too.
void expectBytesLexAlike(std::u16string_view line, bool inComment) {
  if (!isAscii(line)) return;
  const std::string bytes = narrow(line);
  for (bool withIdentifiers : {false, true}) {
    bool unitsInComment = inComment;
    bool bytesInComment = inComment;
    std::vector<ScriptToken> units;
    std::vector<ScriptToken> byBytes;
    lexScriptLine(line, unitsInComment, units, withIdentifiers);
    lexScriptLine(std::string_view(bytes), bytesInComment, byBytes, withIdentifiers);
    EXPECT_EQ(byBytes, units) << bytes;
    EXPECT_EQ(bytesInComment, unitsInComment) << bytes;
  }
}

std::string lexed(std::u16string_view line) {
  bool inComment = false;
  std::vector<ScriptToken> tokens;
  lexScriptLine(line, inComment, tokens);
  EXPECT_FALSE(inComment) << narrow(line);
  expectBytesLexAlike(line, false);
  return describe(line, tokens);
}

TEST(PowerScriptLexer, ColoursWordsCommentsStringsNumbersAndAncestorCalls) {
  struct Case {
    std::u16string line;
    std::string expected;
  } cases[] = {
      {u"call super::open", "K:call A:super:: K:open"},
      {u"CALL w_base`cb_ok::clicked", "K:CALL A:w_base`cb_ok::"},
      {u"li_rc = w_ancestor::of_save(ab_force)", "A:w_ancestor::"},
      {u"Choose Case li_x", "K:Choose K:Case"},
      {u"if isnull(ls_a) then return -1 // nothing to do", "K:if K:then K:return N:1 C:// nothing to do"},
      // Names hold "-", "$", "#", "%" and "_": neither a number nor a keyword inside them.
      {u"ls_name-1 = ls_end$ + ll_id# + li_pct% + is_return_1", ""},
      {u"li_x = li_y - 1", "N:1"},
      {u"x = 12 + 1.5e3 + .5 + 2.5E-4 + 1st", "N:12 N:1.5e3 N:.5 N:2.5E-4"},
      {u"ls = \"say ~\"hi~\" // not a comment\" + 'it~'s' + \"\"",
       "S:\"say ~\"hi~\" // not a comment\" S:'it~'s' S:\"\""},
      {u"ls = \"never closed if then", "S:\"never closed if then"},
      {u"a = 1 /* inline */ + 2 // end", "N:1 C:/* inline */ N:2 C:// end"},
      {u"ls_\u03cc\u03bd\u03bf\u03bc\u03b1 = this.\u03c4\u03b9\u03bc\u03ae", "K:this"},
      {u"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(lexed(c.line), c.expected) << narrow(c.line);
}

TEST(PowerScriptLexer, ABlockCommentRunsAcrossLinesUntilItCloses) {
  const std::u16string lines[] = {u"x = 1 /* one", u"if two then", u"", u"three */ return 4", u"/* open again"};
  const std::string expected[] = {"N:1 C:/* one", "C:if two then", "", "C:three */ K:return N:4", "C:/* open again"};
  const bool openAfter[] = {true, true, true, false, true};
  bool inComment = false;
  for (size_t i = 0; i < std::size(lines); ++i) {
    std::vector<ScriptToken> tokens;
    expectBytesLexAlike(lines[i], inComment);
    lexScriptLine(lines[i], inComment, tokens);
    EXPECT_EQ(describe(lines[i], tokens), expected[i]) << i;
    EXPECT_EQ(inComment, openAfter[i]) << i;
  }
}

TEST(PowerScriptLexer, KeywordsIgnoreLetterCaseAndNothingElse) {
  for (const char16_t* word : {u"if", u"IF", u"ElseIf", u"_debug", u"protectedwrite", u"autoinstantiate"})
    EXPECT_TRUE(isPowerScriptKeyword(word)) << narrow(word);
  for (const char16_t* word : {u"", u"iff", u"integer", u"end-if", u"\u00eff", u"autoinstantiates"})
    EXPECT_FALSE(isPowerScriptKeyword(word)) << narrow(word);
}

}  // namespace
}  // namespace tavimor
