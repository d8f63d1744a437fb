#pragma once
// What the SQL and Source tabs colour in a line: SQL keywords, strings, numbers and comments;
// in DataWindow source the keywords that open an item ("text(") and the property names before
// "=", strings and numbers.

#include <cstddef>
#include <string_view>
#include <vector>

namespace tavimor {

enum class HighlightKind { Keyword, Property, String, Number, Comment };

struct HighlightSpan {
  std::size_t start = 0;  // bytes into the line
  std::size_t length = 0;
  HighlightKind kind = HighlightKind::Keyword;
};

std::vector<HighlightSpan> sqlHighlights(std::string_view line);
std::vector<HighlightSpan> dataWindowSourceHighlights(std::string_view line);

}  // namespace tavimor
