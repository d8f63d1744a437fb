#include "platform/text/utf.h"

#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavimor {

size_t encodeUtf8(char32_t cp, char* out) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out[0] = static_cast<char>(cp);
    return 1;
  }
  if (cp < 0x800) {
    out[0] = static_cast<char>(0xC0 | (cp >> 6));
    out[1] = static_cast<char>(0x80 | (cp & 0x3F));
    return 2;
  }
  if (cp < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (cp >> 12));
    out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (cp >> 18));
  out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (cp & 0x3F));
  return 4;
}

namespace {

// Eight bytes at `p`, in the machine's order.
uint64_t load64(const char* p) {
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

}  // namespace

void appendUtf8(std::string& out, char32_t cp) {
  char bytes[4];
  out.append(bytes, encodeUtf8(cp, bytes));
}

namespace {

// Length of the well-formed sequence starting at pos, or 0.
size_t sequenceLength(std::string_view text, size_t pos, char32_t* value) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char b0 = byte(pos);
  if (b0 < 0x80) {
    *value = b0;
    return 1;
  }
  size_t len;
  char32_t cp;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    cp = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    cp = b0 & 0x07;
  } else {
    return 0;
  }
  if (pos + len > text.size()) return 0;
  for (size_t i = 1; i < len; ++i) {
    unsigned char b = byte(pos + i);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  *value = cp;
  return len;
}

}  // namespace

char32_t nextUtf8(std::string_view text, size_t& pos) {
  char32_t cp = 0;
  size_t len = sequenceLength(text, pos, &cp);
  if (len == 0) {
    ++pos;
    return 0xFFFD;
  }
  pos += len;
  return cp;
}

std::string utf16beToUtf8(std::string_view bytes) {
  std::string swapped(bytes.substr(0, bytes.size() & ~size_t{1}));
  for (size_t i = 0; i + 1 < swapped.size(); i += 2) std::swap(swapped[i], swapped[i + 1]);
  return utf16leToUtf8(swapped);
}

std::string utf16leToUtf8(std::string_view bytes) {
  const size_t units = bytes.size() / 2;
  // Converted a piece at a time into a small buffer and appended from there: the result
  // needs no room cleared beforehand, and its room (a byte a unit, as nearly all source
  // text takes) is made once.
  std::string out;
  out.reserve(units);
  constexpr size_t kPiece = 4096;
  char piece[kPiece + 16];  // the room of the last step's widest write past kPiece
  const char* in = bytes.data();
  char* to = piece;
  auto unit = [&](size_t i) {
    return static_cast<char16_t>(static_cast<unsigned char>(in[2 * i]) |
                                 (static_cast<unsigned char>(in[2 * i + 1]) << 8));
  };
  size_t i = 0;
  while (i < units) {
    if (to >= piece + kPiece) {
      out.append(piece, static_cast<size_t>(to - piece));
      to = piece;
    }
#if defined(__SSE2__)
    // Sixteen units below U+0080 at a time, narrowed to their bytes at once.
    if (i + 16 <= units) {
      const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 2 * i));
      const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 2 * i + 16));
      const __m128i beyondAscii = _mm_and_si128(_mm_or_si128(low, high), _mm_set1_epi16(static_cast<short>(0xFF80)));
      if (_mm_movemask_epi8(_mm_cmpeq_epi8(beyondAscii, _mm_setzero_si128())) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_packus_epi16(low, high));
        to += 16;
        i += 16;
        continue;
      }
    }
#endif
    // Four units below U+0080 at a time: the common case of source text.
    if (i + 4 <= units && (load64(in + 2 * i) & 0xFF80FF80FF80FF80ull) == 0) {
      for (int k = 0; k < 4; ++k) to[k] = in[2 * (i + k)];
      to += 4;
      i += 4;
      continue;
    }
    const char16_t u = unit(i++);
    if (u < 0x80) {
      *to++ = static_cast<char>(u);
      continue;
    }
    if (u >= 0xD800 && u <= 0xDBFF && i < units) {
      const char16_t low = unit(i);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        to += encodeUtf8(0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (low - 0xDC00), to);
        ++i;
        continue;
      }
    }
    to += encodeUtf8(u, to);  // lone surrogates become U+FFFD there
  }
  out.append(piece, static_cast<size_t>(to - piece));
  return out;
}

std::string utf8ToUtf16le(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() * 2);
  auto put = [&](char16_t u) {
    out.push_back(static_cast<char>(u & 0xFF));
    out.push_back(static_cast<char>(u >> 8));
  };
  size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t cp = nextUtf8(utf8, pos);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      put(static_cast<char16_t>(0xD800 + (cp >> 10)));
      put(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      put(static_cast<char16_t>(cp));
    }
  }
  return out;
}

bool isValidUtf8(std::string_view text) {
  size_t pos = 0;
  char32_t cp;
  while (pos < text.size()) {
    // Eight ASCII bytes at a time.
    if (pos + 8 <= text.size() && (load64(text.data() + pos) & 0x8080808080808080ull) == 0) {
      pos += 8;
      continue;
    }
    size_t len = sequenceLength(text, pos, &cp);
    if (len == 0) return false;
    pos += len;
  }
  return true;
}

bool isAscii(std::string_view text) {
  size_t pos = 0;
  for (; pos + 8 <= text.size(); pos += 8)  // eight bytes at a time
    if ((load64(text.data() + pos) & 0x8080808080808080ull) != 0) return false;
  for (; pos < text.size(); ++pos)
    if (static_cast<unsigned char>(text[pos]) >= 0x80) return false;
  return true;
}

size_t utf8Length(std::string_view text) {
  size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

std::string cutToChars(std::string_view text, size_t maxChars) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (count == maxChars) return std::string(text.substr(0, i));
      ++count;
    }
  }
  return std::string(text);
}

}  // namespace tavimor
