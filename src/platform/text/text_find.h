#pragma once
// Finding a byte string in a large text (a source, a library's text) quickly.

#include <cstddef>
#include <string_view>

namespace tavimor {

// The first place at or after from where needle stands in text, or npos; the same answer
// as std::string_view::find. Only the places where the needle's two rarest bytes (as source
// text goes) stand at their distance are compared, and those are looked for a block of
// bytes at a time, so a needle that begins with a common byte ("end", a CR LF) is found
// without stopping at each of them.
std::size_t findText(std::string_view text, std::string_view needle, std::size_t from = 0);

// Where a needle's two rarest bytes stand (First < Second), worked out once for a needle
// that is looked for many times.
struct RareBytes {
  std::size_t First = 0;
  std::size_t Second = 1;
};
RareBytes rareBytesOf(std::string_view needle);
// findText with the needle's rareBytesOf.
std::size_t findText(std::string_view text, std::string_view needle, std::size_t from, RareBytes rare);

}  // namespace tavimor
