#include "datawindow/tilde_escapes.h"

#include <cctype>

namespace tavimor {
namespace {

// Writes the character of code at out; the end of what it wrote.
char* appendUtf8(char* out, unsigned code) {
  if (code < 0x80) {
    *out++ = static_cast<char>(code);
  } else {
    *out++ = static_cast<char>(0xC0 | (code >> 6));
    *out++ = static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

int digitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

// Reads `count` digits of `base` at text[pos]; the code, or -1 when they are not all there or
// the code is above 255.
int codeAt(std::string_view text, size_t pos, int count, int base) {
  if (pos + count > text.size()) return -1;
  int code = 0;
  for (int i = 0; i < count; ++i) {
    const int digit = digitValue(text[pos + i], base);
    if (digit < 0) return -1;
    code = code * base + digit;
  }
  return code <= 255 ? code : -1;
}

char controlCharacter(char c) {
  switch (c) {
    case 'n': return '\n';
    case 't': return '\t';
    case 'r': return '\r';
    case 'v': return '\v';
    case 'f': return '\f';
    case 'b': return '\b';
    default: return 0;
  }
}

}  // namespace

std::string decodeTildeEscapes(std::string_view text) {
  if (text.find('~') == std::string_view::npos) return std::string(text);
  // An escape is never longer than what it stands for, so the text's length will do.
  std::string out(text.size(), '\0');
  char* const start = out.data();
  char* next = start;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '~' || i + 1 == text.size()) {
      *next++ = c;
      continue;
    }
    const char after = text[i + 1];
    if (const char control = controlCharacter(after)) {
      *next++ = control;
      i += 1;
      continue;
    }
    int code = -1;
    int length = 0;
    if (std::isdigit(static_cast<unsigned char>(after))) {
      code = codeAt(text, i + 1, 3, 10);
      length = 3;
    } else if (after == 'h' || after == 'H') {
      code = codeAt(text, i + 2, 2, 16);
      length = 3;
    } else if (after == 'o' || after == 'O') {
      code = codeAt(text, i + 2, 3, 8);
      length = 4;
    }
    if (code >= 0) {
      next = appendUtf8(next, static_cast<unsigned>(code));
      i += length;
      continue;
    }
    *next++ = after;
    i += 1;
  }
  out.resize(next - start);
  return out;
}

}  // namespace tavimor
