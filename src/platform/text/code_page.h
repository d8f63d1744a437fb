#pragma once
// Conversion between Windows single-byte code pages and UTF-8.

#include <span>
#include <string>
#include <string_view>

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

// Decodes text in a Windows code page to UTF-8. A byte the code page leaves undefined
// becomes U+FFFD; an unsupported code page is read as 1252. Never fails.
std::string decodeCodePage(std::string_view bytes, int codePage);

// Encodes UTF-8 text into a Windows code page. A character the code page cannot hold, and
// a malformed UTF-8 sequence, become '?'.
std::string encodeCodePage(std::string_view utf8, int codePage);

}  // namespace tavimor
