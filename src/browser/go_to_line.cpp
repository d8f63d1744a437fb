#include "browser/go_to_line.h"

#include <algorithm>
#include <string>

#include "platform/ui_host.h"

namespace tavimor {
namespace {

constexpr size_t kMaxDigits = 5;

// The byte position where line `line` (from 0) of the text starts, or npos.
size_t lineStart(const std::string& text, int64_t line) {
  size_t position = 0;
  for (int64_t n = 0; n < line; ++n) {
    position = text.find('\n', position);
    if (position == std::string::npos) return std::string::npos;
    ++position;
  }
  return position;
}

int64_t lineOf(const std::string& text, size_t position) {
  return std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(position, text.size())), '\n');
}

}  // namespace

LineNumberText readLineNumber(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::string_view digits = text.substr(first, text.find_last_not_of(' ') - first + 1);
  const bool number = digits.size() <= kMaxDigits &&
                      std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!number) return {LineNumberText::NotANumber, 0};
  int32_t value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return {LineNumberText::Number, value};
}

bool GoToLine(UiHost& host, MemoText& memo, int32_t lineNumber, int rowOffset) {
  const std::string text = memo.text();
  int64_t line = static_cast<int64_t>(lineNumber) - 1 + rowOffset;
  if (line == -1) line = lineOf(text, memo.selectionStart());
  const size_t start = line < 0 ? std::string::npos : lineStart(text, line);
  if (start == std::string::npos) {
    host.beep();
    return false;
  }
  memo.select(start, 0);
  return true;
}

}  // namespace tavimor
