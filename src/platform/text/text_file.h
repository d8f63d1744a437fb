#pragma once
// The text of a file that Windows programs wrote (exported sources, target and workspace
// files): UTF-16LE, UTF-16BE or UTF-8 when a byte-order mark says so, UTF-8 when the bytes are
// well-formed UTF-8, else text in a Windows code page.

#include <string>
#include <string_view>

namespace tavimor {

// Decodes the file's bytes to UTF-8; a file that a byte-order mark calls UTF-8 gets U+FFFD
// for each malformed sequence, so the result is always well-formed.
std::string decodeTextFile(std::string_view bytes, int codePage);

}  // namespace tavimor
