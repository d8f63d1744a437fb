#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/text/code_page.h"
#include "platform/text/names.h"
#include "platform/text/output_field.h"
#include "platform/text/text_find.h"
#include "platform/text/utf.h"

namespace tavimor {
namespace {

TEST(CodePage, DecodesEachWindowsCodePage) {
  struct Case {
    int codePage;
    std::string bytes;
    std::string utf8;
  } cases[] = {
      {1252, "caf\xE9 \x80", "caf\xC3\xA9 \xE2\x82\xAC"},
      {1253, "\xE1\xE2\xE3", "\xCE\xB1\xCE\xB2\xCE\xB3"},  // alpha beta gamma
      {1251, "\xC0", "\xD0\x90"},                          // Cyrillic A
      {1250, "\x8A", "\xC5\xA0"},                          // S caron
      {874, "\xA1", "\xE0\xB8\x81"},                       // Thai ko kai
      {1258, "\xC3", "\xC4\x82"},                          // A breve
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decodeCodePage(c.bytes, c.codePage), c.utf8) << c.codePage;
    EXPECT_EQ(encodeCodePage(c.utf8, c.codePage), c.bytes) << c.codePage;
  }
}

TEST(CodePage, DecodesTheDoubleByteCodePagesAPairAtATime) {
  struct Case {
    int codePage;
    std::string bytes;
    std::string utf8;
  } cases[] = {
      {932, "\x93\xFA\x96\x7B\x8C\xEA \xB1", "\u65E5\u672C\u8A9E \uFF71"},  // a single-byte katakana last
      {936, "\xD6\xD0\xCE\xC4 \x80", "\u4E2D\u6587 \u20AC"},
      {949, "\xC7\xD1\xB1\xB9\xBE\xEE \x8C\x63", "\uD55C\uAD6D\uC5B4 \uB620"},  // a trail byte "c"
      {950, "\xA4\xA4\xA4\xE5 \xA4\x40", "\u4E2D\u6587 \u4E00"},                // a trail byte "@"
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decodeCodePage(c.bytes, c.codePage), c.utf8) << c.codePage;
    EXPECT_EQ(encodeCodePage(c.utf8, c.codePage), c.bytes) << c.codePage;
    EXPECT_TRUE(isSupportedCodePage(c.codePage));
  }
}

TEST(CodePage, ACutLeadByteIsReplacedAndTheByteAfterItReadOnItsOwn) {
  struct Case {
    int codePage;
    std::string bytes;
    std::string utf8;
  } cases[] = {
      {932, "ab\x93", "ab\uFFFD"},       {936, "\xD6", "\uFFFD"},         {949, "x\xC7\r\n", "x\uFFFD\r\n"},
      {950, "\xA4\"q\"", "\uFFFD\"q\""}, {932, "\x93\x7F", "\uFFFD\x7F"},  // 0x7F follows no lead byte of 932
  };
  for (const auto& c : cases) EXPECT_EQ(decodeCodePage(c.bytes, c.codePage), c.utf8) << c.codePage << " " << c.bytes;
}

TEST(CodePage, UndefinedBytesBecomeReplacementAndNeverFail) {
  EXPECT_EQ(decodeCodePage("a\x81z", 1252), "a\xEF\xBF\xBDz");
  EXPECT_EQ(decodeCodePage("\xAA", 1253), "\xEF\xBF\xBD");  // undefined in Greek
  EXPECT_EQ(encodeCodePage("\xCE\xB1", 1252), "?");         // alpha has no place in 1252
  for (const CodePageName& entry : supportedCodePages()) {
    const int cp = entry.codePage;
    if (cp == 932 || cp == 936 || cp == 949 || cp == 950) continue;  // double-byte: their pairs are checked below
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    std::string decoded = decodeCodePage(all, entry.codePage);
    EXPECT_TRUE(isValidUtf8(decoded)) << entry.codePage;
    EXPECT_EQ(utf8Length(decoded), 256u) << entry.codePage;
  }
  for (int cp : {932, 936, 949, 950}) {
    std::string pairs;
    for (int b = 0; b < 256 * 256; ++b) pairs += {static_cast<char>(b >> 8), static_cast<char>(b & 0xFF)};
    EXPECT_TRUE(isValidUtf8(decodeCodePage(pairs, cp))) << cp;
  }
}

TEST(CodePage, OneTableNamesEveryCodePageConvertedInAscendingOrder) {
  std::vector<int> numbers;
  for (const CodePageName& entry : supportedCodePages()) {
    numbers.push_back(entry.codePage);
    EXPECT_TRUE(isSupportedCodePage(entry.codePage));
    EXPECT_NE(std::string(entry.name), "") << entry.codePage;
  }
  EXPECT_EQ(numbers, (std::vector<int>{874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258}));
  EXPECT_EQ(supportedCodePages()[8].name, std::string("Greek"));
  for (int unsupported : {0, 437, 1249, 1259, 65001}) EXPECT_FALSE(isSupportedCodePage(unsupported)) << unsupported;
}

TEST(Utf, CutKeepsWholeCharacters) {
  EXPECT_EQ(cutToChars("abc", 5), "abc");
  EXPECT_EQ(cutToChars("abcdef", 3), "abc");
  EXPECT_EQ(cutToChars("\xCE\xB1\xCE\xB2\xCE\xB3", 2), "\xCE\xB1\xCE\xB2");
  EXPECT_EQ(cutToChars("a\xE2\x82\xAC", 1), "a");
  EXPECT_EQ(cutToChars("", 0), "");
}

TEST(Utf, Utf16RoundTripAndDamage) {
  std::string text = "A\xCE\xB1\xF0\x9F\x98\x80";
  EXPECT_EQ(utf16leToUtf8(utf8ToUtf16le(text)), text);
  EXPECT_EQ(utf16leToUtf8(std::string("\x00\xD8"
                                      "A\x00",
                                      4)),
            "\xEF\xBF\xBD"
            "A");                                              // lone surrogate
  EXPECT_EQ(utf16leToUtf8(std::string("A\x00\x42", 3)), "A");  // odd byte
  // Text that is all outside ASCII takes more room than a byte a unit.
  std::string wide;
  for (int i = 0; i < 100; ++i) wide += "\xE2\x82\xAC\xF0\x9F\x98\x80";
  EXPECT_EQ(utf16leToUtf8(utf8ToUtf16le(wide)), wide);
}

// The conversions take runs of ASCII several units at a time; a character outside ASCII,
// a surrogate pair, a lone surrogate or a malformed byte at any place of such a run, and at
// the end of the text, must come out as it does on its own.
TEST(Utf, EveryCharacterConvertsAlikeWhereverItStandsInARunOfAscii) {
  struct Piece {
    std::string utf16;
    std::string utf8;
  };
  const Piece pieces[] = {
      {std::string("\xE9\x00", 2), "\xC3\xA9"},                                 // é
      {std::string("\xA9\x03", 2), "\xCE\xA9"},                                 // Ω
      {std::string("\xAC\x20", 2), "\xE2\x82\xAC"},                             // €
      {std::string("\x3D\xD8\x00\xDE", 4), "\xF0\x9F\x98\x80"},                 // a surrogate pair
      {std::string("\x00\xDC", 2), "\xEF\xBF\xBD"},                             // a lone low surrogate
      {std::string("\x00\xD8", 2) + std::string("x\x00", 2), "\xEF\xBF\xBDx"},  // a lone high one
  };
  for (const Piece& piece : pieces) {
    for (size_t before = 0; before <= 33; ++before) {
      for (size_t after : {0, 1, 3, 8, 17}) {
        const std::string asciiBefore(before, 'a'), asciiAfter(after, 'z');
        std::string utf16;
        for (char c : asciiBefore) utf16 += std::string{c, '\0'};
        utf16 += piece.utf16;
        for (char c : asciiAfter) utf16 += std::string{c, '\0'};
        const std::string expected = asciiBefore + piece.utf8 + asciiAfter;
        EXPECT_EQ(utf16leToUtf8(utf16), expected) << before << " " << after;
        EXPECT_TRUE(isValidUtf8(expected));
        EXPECT_FALSE(isAscii(expected)) << before << " " << after;
        EXPECT_TRUE(isAscii(asciiBefore + asciiAfter)) << before << " " << after;
        // The same place for a malformed byte: a stray continuation byte, a cut sequence.
        for (const char* bad : {"\x80", "\xCE", "\xE2\x82"})
          EXPECT_FALSE(isValidUtf8(asciiBefore + bad + asciiAfter)) << before << " " << after;
      }
    }
  }
}

TEST(Names, SortLikeWindowsIgnoringCase) {
  std::vector<std::string> names = {"wa", "w1", "W_A", "w_a2", "Wb", "w", "w10", "w2"};
  std::sort(names.begin(), names.end(), NameLess());
  EXPECT_EQ(names, (std::vector<std::string>{"w", "W_A", "w_a2", "w1", "w10", "w2", "wa", "Wb"}));
  EXPECT_TRUE(sameName("W_Main", "w_main"));
  EXPECT_TRUE(sameName("\xCE\x91", "\xCE\xB1"));  // Greek capital and small alpha
  EXPECT_FALSE(sameName("w_main", "w_main2"));
  // Bytes of a code page that are not UTF-8 keep names apart ("caf\xE9" and "caf\xE8" in 1252).
  EXPECT_FALSE(sameName("caf\xE9", "caf\xE8"));
  EXPECT_TRUE(sameName("CAF\xE9", "caf\xE9"));
  EXPECT_FALSE(sameName("caf\xE9", "caf\xEF\xBF\xBD"));
}

// Lowering goes eight bytes at a time: every byte value, at every place of a word and in the
// tail after the last whole word, changes only when it is an ASCII capital.
TEST(Names, AsciiCaseChangesOnlyAsciiLettersWhereverTheyStand) {
  for (int value = 0; value < 256; ++value) {
    const char byte = static_cast<char>(value);
    const char lower = value >= 'A' && value <= 'Z' ? static_cast<char>(value + 32) : byte;
    for (std::size_t at = 0; at < 19; ++at) {
      std::string text(19, 'Q');
      text[at] = byte;
      std::string expected(19, 'q');
      expected[at] = lower;
      ASSERT_EQ(asciiLower(text), expected) << value << " at " << at;
    }
  }
  EXPECT_TRUE(AsciiCaseEqual()("W_Main", "w_main"));
  EXPECT_FALSE(AsciiCaseEqual()("\xCE\x91", "\xCE\xB1"));  // only ASCII letters fold
  EXPECT_EQ(AsciiCaseHash()("W_MAIN"), AsciiCaseHash()("w_main"));
}

TEST(OutputField, KeepsTheLineAndTheTerminalSafe) {
  struct Case {
    std::string text;
    std::string field;
  } cases[] = {
      {"w_main", "w_main"},
      {"a\tb\rc\nd\r\ne", "a b c d e"},              // one blank each, a CR LF pair too
      {"\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},    // a title-setting sequence
      {std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},  // NUL and DEL
      {"\xC2\x9B"
       "2J \xC2\x85",
       "\\x9b2J \\x85"},  // C1 controls (CSI, NEL) in UTF-8
      {"caf\xC3\xA9 \xC2\xA0\xCE\xB1 \xE2\x82\xAC",
       "caf\xC3\xA9 \xC2\xA0\xCE\xB1 \xE2\x82\xAC"},  // other text as it is
      {"\\x1b", "\\x1b"},
      {"end\r", "end "},
      {"a\xC2", "a\xC2"},  // a C2 that ends the text
      {"\xC2\xC2\x80", "\xC2\\x80"},
  };
  for (const Case& c : cases) EXPECT_EQ(outputField(c.text), c.field) << c.text;
  std::string line = "w_main\t";
  appendOutputField(line, "a\tb");
  EXPECT_EQ(line, "w_main\ta b");
}

// findText gives std::string_view::find's answer for every start, with needles whose bytes
// stand near the ends of the text and of the blocks it is compared in.
TEST(FindText, FindsWhatStringViewFinds) {
  std::string source;
  for (int i = 0; i < 40; ++i)
    source += "if x then\r\n\tend if\r\nend event\r\n" + std::string(static_cast<size_t>(i % 7), 'e');
  source += "end";
  const std::string_view needles[] = {"end",
                                      "e",
                                      "\r\nend event\r\n",
                                      "\r\nend event \r\n",
                                      "end event",
                                      "ee",
                                      "eee",
                                      "nd\r\nend",
                                      "missing",
                                      "",
                                      "end\r\n\tend",
                                      "\xCE\x91"};
  for (const std::string_view text : {std::string_view(source), std::string_view("e"), std::string_view()})
    for (const std::string_view needle : needles)
      for (size_t from = 0; from <= text.size() + 1; ++from)
        ASSERT_EQ(findText(text, needle, from), text.find(needle, from)) << needle << " from " << from;
}

}  // namespace
}  // namespace tavimor
