#pragma once
// A unified diff of two texts, line by line, with three lines of context around each change.

#include <string>
#include <string_view>
#include <vector>

namespace tavimor {

// The lines of text, without their line ends (LF or CR LF); no line after a final line end.
std::vector<std::string_view> splitLines(std::string_view text);

// The hunks ("@@ -a,b +c,d @@", then " ", "-" and "+" lines) that turn `left` into `right`;
// empty when the two are equal.
std::vector<std::string> unifiedDiff(const std::vector<std::string_view>& left,
                                     const std::vector<std::string_view>& right);

// Which lines of each side the diff removes (left) or adds (right).
struct LineMarks {
  std::vector<bool> Left;
  std::vector<bool> Right;
};
LineMarks changedLineMarks(const std::vector<std::string_view>& left, const std::vector<std::string_view>& right);

}  // namespace tavimor
