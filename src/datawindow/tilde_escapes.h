#pragma once
// The tilde escapes of PowerBuilder strings as DataWindow source writes them: ~" ~' ~~, ~n,
// ~t, ~r, ~v, ~f, ~b, and a character by its code (~065 decimal, ~h41 hex, ~o101 octal).

#include <string>
#include <string_view>

namespace tavimor {

// The text with every escape replaced by its character. A tilde before any other character
// stands for that character; a tilde at the very end stays.
std::string decodeTildeEscapes(std::string_view text);

}  // namespace tavimor
