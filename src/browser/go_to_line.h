#pragma once
// GoTo Line: the line number typed into TwGoTo and where the caret goes.

#include <cstdint>
#include <string_view>

#include "browser/memo_text.h"

namespace tavimor {

class UiHost;

// The line-number edit's text: blank, a number (up to five digits, blanks around them
// allowed), or something that is not a number (such as a blank between two digits).
struct LineNumberText {
  enum Kind { Empty, NotANumber, Number };
  Kind kind = Empty;
  int32_t number = 0;
};
LineNumberText readLineNumber(std::string_view text);

// Places the caret at the start of memo line `lineNumber` - 1 + `rowOffset` (lines counted
// from 0; the offset is 1 when the script's first line is the ancestor call the pane shows
// on a line of its own). Line -1, asked for by line number 0 without an offset, is the
// caret's own line. A line beyond the last beeps and the caret stays. True when it moved.
bool GoToLine(UiHost& host, MemoText& memo, int32_t lineNumber, int rowOffset);

}  // namespace tavimor
