#pragma once
// The $$HEX runs of ANSI exported source: PowerBuilder 10 and later write each stretch of
// characters that the file's code page cannot hold as "$$HEX" + n + "$$", n UTF-16 code
// units of four hex digits each in little-endian byte order ("a000" is U+00A0, "ac20" is
// U+20AC), and "$$ENDHEX$$". "succeeds and$$HEX1$$a000$$ENDHEX$$-1" is "succeeds and", a
// no-break space and "-1".

#include <string>
#include <string_view>

namespace tavimor::orca {

// The UTF-8 text with every well-formed run replaced by its characters. A run that is not
// well-formed (a count that does not match its digits, a digit that is no hex digit, no end
// marker, a unit that is no character: U+0000 or half a surrogate pair) stays byte for byte.
std::string decodeHexRuns(std::string_view utf8);

}  // namespace tavimor::orca
