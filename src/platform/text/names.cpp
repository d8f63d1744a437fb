#include "platform/text/names.h"

#include <cstdint>
#include <cstring>

#include "platform/text/utf.h"

namespace tavimor {
namespace {

char asciiLowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

char32_t foldCase(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  // Latin-1, Greek and Cyrillic capitals, the letters real libraries hold.
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
  if (c == 0x386) return 0x3AC;
  if (c >= 0x388 && c <= 0x38A) return c + 37;
  if (c == 0x38C) return 0x3CC;
  if (c == 0x38E || c == 0x38F) return c + 63;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  return c;
}

// Rank of the character class: punctuation and symbols, then digits, then letters.
int classOf(char32_t c) {
  if (c >= '0' && c <= '9') return 1;
  if ((c >= 'a' && c <= 'z') || c >= 0x80) return 2;
  return 0;
}

// The next character, case folded. A byte that is not part of well-formed UTF-8 (text in
// a Windows code page, such as an ANSI PB.INI) stands for itself, beyond every code point,
// so two names that differ only in such bytes stay different.
char32_t nextFolded(std::string_view text, size_t& pos) {
  const unsigned char first = static_cast<unsigned char>(text[pos]);
  if (first < 0x80) {  // ASCII, most of every name: no decoding needed
    ++pos;
    return foldCase(first);
  }
  size_t start = pos;
  char32_t c = nextUtf8(text, pos);
  if (c == 0xFFFD && pos == start + 1) return 0x110000 + static_cast<unsigned char>(text[start]);
  return foldCase(c);
}

}  // namespace

int compareNames(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    char32_t ca, cb;
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[j]);
    if (x < 0x80 && y < 0x80) {
      // Two ASCII characters, the common case: nothing to decode.
      ++i;
      ++j;
      if (x == y) continue;
      ca = foldCase(x);
      cb = foldCase(y);
    } else {
      ca = nextFolded(a, i);
      cb = nextFolded(b, j);
    }
    if (ca == cb) continue;
    int ka = classOf(ca), kb = classOf(cb);
    if (ka != kb) return ka < kb ? -1 : 1;
    return ca < cb ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

bool sameName(std::string_view a, std::string_view b) { return compareNames(a, b) == 0; }

size_t nameHash(std::string_view name) {
  // FNV-1a over the folded characters.
  uint64_t hash = 14695981039346656037ull;
  for (size_t i = 0; i < name.size();) {
    hash ^= nextFolded(name, i);
    hash *= 1099511628211ull;
  }
  return static_cast<size_t>(hash);
}

std::string asciiLower(std::string_view text) {
  std::string out(text);
  // Eight bytes at a time, as whole sources are lowered too: a byte below 0x80 whose low
  // seven bits lie in 'A'..'Z' gains the 0x20 of its lower case; no carry crosses a byte.
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  std::size_t at = 0;
  for (; at + 8 <= out.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, out.data() + at, 8);
    const std::uint64_t low = word & ~kHigh;
    const std::uint64_t fromA = low + (0x80 - 'A') * kOnes;      // high bit: at least 'A'
    const std::uint64_t pastZ = low + (0x80 - 'Z' - 1) * kOnes;  // high bit: past 'Z'
    word |= (fromA & ~pastZ & ~word & kHigh) >> 2;
    std::memcpy(out.data() + at, &word, 8);
  }
  for (; at < out.size(); ++at) out[at] = asciiLowerChar(out[at]);
  return out;
}

std::string asciiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

std::size_t AsciiCaseHash::operator()(std::string_view text) const {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (char c : text) hash = (hash ^ static_cast<unsigned char>(asciiLowerChar(c))) * 1099511628211ull;
  return static_cast<std::size_t>(hash);
}

bool AsciiCaseEqual::operator()(std::string_view a, std::string_view b) const {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && asciiLowerChar(a[i]) != asciiLowerChar(b[i])) return false;
  return true;
}

}  // namespace tavimor
