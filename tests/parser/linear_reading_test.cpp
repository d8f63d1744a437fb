// Texts that make a word reader look at the same characters again and again: runs that the
// scanner reads a character at a time, statements whose words lie past their end, items
// continued past their limit. Parsing them looks at each character a bounded number of
// times (the scanner counts what it looks at; nothing is timed).

#include <gtest/gtest.h>

#include <string>

#include "support/parser_fixture.h"

namespace tavimor {
namespace {

using testing::ParserFixture;

std::string repeated(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(LinearReading, EachCharacterIsLookedAtABoundedNumberOfTimes) {
  constexpr int kTimes = 20000;
  const std::string alpha = "\u03b1";
  struct Case {
    const char* label;
    std::string sections;
  } cases[] = {
      {"';' lines in instance variables", "type variables\r\n" + repeated(";\r\n", kTimes) + "end variables\r\n"},
      {"';' lines in prototypes", "type prototypes\r\n" + repeated(";\r\n", kTimes) + "end prototypes\r\n"},
      {"declare statements on one commented line",
       "type variables\r\n" + repeated("declare //;", kTimes) + "\r\nend variables\r\n"},
      {"an item continued on past its limit",
       "type variables\r\nstring s = " + repeated(alpha, 2048) + repeated("&\r\nb", kTimes) + "\r\nend variables\r\n"},
  };
  for (const Case& c : cases) {
    ParserFixture f;
    TpLibObject& entry = f.newEntry("w_x", 7);
    const std::string text = "forward\r\nglobal type w_x from window\r\nend type\r\nend forward\r\n\r\n" + c.sections;
    EXPECT_EQ(f.parser.ParseEntry(entry, text, true), ParseResult::Completed) << c.label;
    EXPECT_LE(f.parser.charactersScanned(), 8 * text.size()) << c.label;
  }
}

TEST(LinearReading, DeclareStatementTakesItsWordsFromItselfOnly) {
  ParserFixture f;
  TpLibObject& entry = f.newEntry("w_x", 7);
  // The statement ends at its ";"; what follows is the next statement.
  ASSERT_EQ(f.parser.ParseVariables("declare c_one cursor for select a;\r\ndeclare ;c_two cursor;\r\n", entry, true,
                                    "instance"),
            0);
  ASSERT_NE(entry.Variables.find("c_one"), nullptr);
  EXPECT_EQ(entry.Variables.find("c_one")->DataType, "cursor");
  EXPECT_EQ(entry.Variables.find("c_one")->InitialValue, " for select a");
  EXPECT_EQ(entry.Variables.find("c_two"), nullptr);  // not a name of the empty statement before it
}

}  // namespace
}  // namespace tavimor
