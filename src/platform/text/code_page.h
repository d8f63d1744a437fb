#pragma once
// Conversion between Windows code pages and UTF-8: the single-byte code pages of Western,
// Central European, Cyrillic, Greek, Turkish, Hebrew, Arabic, Baltic, Vietnamese and Thai
// Windows, and the double-byte ones of Japanese (932), Simplified Chinese (936), Korean
// (949) and Traditional Chinese (950) Windows, where a lead byte and the byte after it are
// one character.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavimor {

// A code page this program converts, with the name a user knows it by ("Greek").
struct CodePageName {
  int codePage;
  const char* name;
};

// Every code page this program converts, in ascending order: the one table that the
// converter, the command-line options and the Preferences dialog go by.
std::span<const CodePageName> supportedCodePages();

// Whether the code page is one of supportedCodePages().
bool isSupportedCodePage(int codePage);

// Decodes text in a Windows code page to UTF-8. A byte or pair the code page leaves
// undefined becomes U+FFFD, and so does a lead byte at the end of the text or before a byte
// that cannot follow it (that byte is then read on its own); an unsupported code page is
// read as 1252. Never fails.
std::string decodeCodePage(std::string_view bytes, int codePage);

// Encodes UTF-8 text into a Windows code page. A character the code page cannot hold, and
// a malformed UTF-8 sequence, become '?'.
std::string encodeCodePage(std::string_view utf8, int codePage);

}  // namespace tavimor
