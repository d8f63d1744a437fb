// GoTo Line: the line number typed, the row offset added back, line 0, a line beyond the end.

#include "browser/go_to_line.h"

#include <gtest/gtest.h>

#include "support/fake_memo.h"
#include "support/recording_ui_host.h"

namespace tavimor::testing {
namespace {

TEST(ReadLineNumber, TellsBlankNumberAndWhatIsNoNumber) {
  struct Case {
    const char* text;
    LineNumberText::Kind kind;
    int32_t number;
  };
  for (const Case& c : {
           Case{"", LineNumberText::Empty, 0},
           Case{"   ", LineNumberText::Empty, 0},
           Case{"12", LineNumberText::Number, 12},
           Case{" 12 ", LineNumberText::Number, 12},
           Case{"0", LineNumberText::Number, 0},
           Case{"99999", LineNumberText::Number, 99999},
           Case{"1 2", LineNumberText::NotANumber, 0},  // a blank between two digits
           Case{"12a", LineNumberText::NotANumber, 0},
           Case{"-1", LineNumberText::NotANumber, 0},
           Case{"123456", LineNumberText::NotANumber, 0},
       }) {
    const LineNumberText read = readLineNumber(c.text);
    EXPECT_EQ(read.kind, c.kind) << c.text;
    EXPECT_EQ(read.number, c.number) << c.text;
  }
}

TEST(GoToLine, AddsTheRowOffsetBackAndLineZeroIsTheCaretsLine) {
  struct Case {
    int32_t line;
    int rowOffset;
    const char* after;  // the caret, or the unmoved one after a beep
    bool moved;
  };
  const char* before = "call super::open\nfirst\nsec|ond";
  for (const Case& c : {
           Case{1, 0, "|call super::open\nfirst\nsecond", true},
           Case{1, 1, "call super::open\n|first\nsecond", true},  // the event's own first line
           Case{3, 0, "call super::open\nfirst\n|second", true},
           Case{0, 0, "call super::open\nfirst\n|second", true},  // line -1: the caret's own line
           Case{0, 1, "|call super::open\nfirst\nsecond", true},
           Case{3, 1, before, false},  // beyond the last line
           Case{4, 0, before, false},
           Case{99999, 0, before, false},
       }) {
    FakeMemo memo(before);
    RecordingUiHost host;
    EXPECT_EQ(GoToLine(host, memo, c.line, c.rowOffset), c.moved) << c.line << "+" << c.rowOffset;
    EXPECT_EQ(memo.marked(), c.after) << c.line << "+" << c.rowOffset;
    EXPECT_EQ(host.beeps, c.moved ? 0 : 1);
  }
  FakeMemo empty("|");
  RecordingUiHost host;
  EXPECT_TRUE(GoToLine(host, empty, 1, 0)) << "an empty memo has one line";
}

}  // namespace
}  // namespace tavimor::testing
