#pragma once
// UTF-8 and UTF-16 helpers.

#include <cstddef>
#include <string>
#include <string_view>

namespace tavimor {

// Appends one code point as UTF-8 (invalid code points as U+FFFD).
void appendUtf8(std::string& out, char32_t cp);
// Writes one code point as UTF-8 at `out`, which has room for four bytes (invalid code
// points as U+FFFD); the number of bytes written. For conversions of whole texts into room
// made once.
size_t encodeUtf8(char32_t cp, char* out);

// Reads the code point at pos and advances pos; a malformed sequence yields U+FFFD and
// advances by one byte.
char32_t nextUtf8(std::string_view text, size_t& pos);

// Converts UTF-16LE bytes to UTF-8 (an odd trailing byte is ignored; unpaired surrogates
// become U+FFFD).
std::string utf16leToUtf8(std::string_view bytes);

// Converts UTF-16BE bytes to UTF-8, as utf16leToUtf8 does.
std::string utf16beToUtf8(std::string_view bytes);

// Converts UTF-8 text to UTF-16LE bytes.
std::string utf8ToUtf16le(std::string_view utf8);

// Whether the text is well-formed UTF-8.
bool isValidUtf8(std::string_view text);

// Whether every byte of the text is below 0x80.
bool isAscii(std::string_view text);

// The number of characters (code points) of UTF-8 text.
size_t utf8Length(std::string_view text);

// The first maxChars characters of UTF-8 text, never cut inside a sequence: for the few
// limits the user sees (status cells, message texts), never for names.
std::string cutToChars(std::string_view text, size_t maxChars);

}  // namespace tavimor
