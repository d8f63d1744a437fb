// The tokens of UTF-8 lines: byte positions to cut the text with, character columns.

#include "parser/source_tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavimor {
namespace {

struct Expected {
  std::size_t Offset;
  std::size_t Length;
  int Column;
  ScriptTokenKind Kind;
};

void expectTokens(SourceTokenReader& reader, const std::string& line, const std::vector<Expected>& expected) {
  std::vector<SourceToken> tokens;
  reader.readLine(line, tokens);
  ASSERT_EQ(tokens.size(), expected.size()) << line;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    EXPECT_EQ(tokens[i].Offset, expected[i].Offset) << line << " token " << i;
    EXPECT_EQ(tokens[i].Length, expected[i].Length) << line << " token " << i;
    EXPECT_EQ(tokens[i].Column, expected[i].Column) << line << " token " << i;
    EXPECT_EQ(tokens[i].Kind, expected[i].Kind) << line << " token " << i;
  }
}

TEST(SourceTokens, OtherCharactersAreLettersOfOneColumnEachAndBytesCutTheText) {
  using enum ScriptTokenKind;
  SourceTokenReader reader;
  // Greek names, a "~" before a Greek letter in a string, a Greek comment.
  expectTokens(reader,
               "ls_\xCF\x8C\xCE\xBD\xCE\xBF\xCE\xBC\xCE\xB1 = \"\xCE\xB1~\xCE\xB2\xCE\xB3\" + "
               "this.\xCF\x84\xCE\xB9\xCE\xBC\xCE\xAE // \xCF\x83\xCF\x87\xCF\x8C\xCE\xBB\xCE\xB9\xCE\xBF",
               {{0, 13, 1, Identifier},
                {16, 9, 12, String},
                {28, 4, 21, Keyword},
                {33, 8, 26, Identifier},
                {42, 15, 31, Comment}});
  // Bytes that are no UTF-8 (a code page's, a cut sequence) are a letter and a column each.
  expectTokens(reader, "x\xFF\xFEy = 1", {{0, 4, 1, Identifier}, {7, 1, 8, Number}});
  expectTokens(reader,
               "a\xCE"
               "b = 'q'",
               {{0, 3, 1, Identifier}, {6, 3, 7, String}});
  // A comment opened on a line of other characters goes on over the next line.
  expectTokens(reader, "\xCE\xB1 /* \xCE\xB2", {{0, 2, 1, Identifier}, {3, 5, 3, Comment}});
  expectTokens(reader, "\xCE\xB3 */ if", {{0, 5, 1, Comment}, {6, 2, 6, Keyword}});
}

}  // namespace
}  // namespace tavimor
