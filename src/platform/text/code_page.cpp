#include "platform/text/code_page.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/text/utf.h"

namespace tavimor {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

constexpr CodePageName kCodePages[] = {
    {874, "Thai"},
    {932, "Japanese"},
    {936, "Simplified Chinese"},
    {949, "Korean"},
    {950, "Traditional Chinese"},
    {1250, "Central European"},
    {1251, "Cyrillic"},
    {1252, "Western European"},
    {1253, "Greek"},
    {1254, "Turkish"},
    {1255, "Hebrew"},
    {1256, "Arabic"},
    {1257, "Baltic"},
    {1258, "Vietnamese"},
};

// One code page as tables, built once through iconv. A single-byte code page fills
// `single`; a double-byte one also marks its lead bytes, the bytes that may follow one, and
// the character of every lead and trail pair.
struct CodePageTable {
  std::array<char32_t, 256> single{};
  std::array<bool, 256> lead{};
  std::array<bool, 256> trail{};
  std::vector<char32_t> pairs;  // (lead << 8 | trail) -> character; empty for single-byte code pages
  std::unordered_map<char32_t, uint16_t> fromUnicode;  // a byte, or lead << 8 | trail

  char32_t pair(unsigned char first, unsigned char second) const { return pairs[first << 8 | second]; }
};

enum class Conversion { Done, Incomplete, Invalid };

// Converts the bytes as one character; Incomplete when they are the start of a longer one.
Conversion convertCharacter(iconv_t cd, std::string_view bytes, char32_t& result) {
  std::string in(bytes);
  char out[16];
  char* inPtr = in.data();
  size_t inLeft = in.size();
  char* outPtr = out;
  size_t outLeft = sizeof out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  if (rc == static_cast<size_t>(-1) && errno == EINVAL) return Conversion::Incomplete;
  if (rc == static_cast<size_t>(-1) || inLeft != 0) return Conversion::Invalid;
  // Stateful code pages (1258) may hold a base character back until the end of input.
  iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
  if (sizeof out - outLeft != 4) return Conversion::Invalid;
  result = 0;
  for (int i = 0; i < 4; ++i) result |= static_cast<char32_t>(static_cast<unsigned char>(out[i])) << (8 * i);
  return Conversion::Done;
}

void addEncoding(CodePageTable& table, char32_t cp, uint16_t bytes) {
  if (cp != kReplacement) table.fromUnicode.emplace(cp, bytes);  // the first sequence of a character wins
}

void fillPairs(iconv_t cd, CodePageTable& table) {
  table.pairs.assign(size_t{256} * 256, kReplacement);
  for (int first = 0x80; first < 256; ++first) {
    if (!table.lead[first]) continue;
    for (int second = 1; second < 256; ++second) {
      const char bytes[2] = {static_cast<char>(first), static_cast<char>(second)};
      char32_t cp = kReplacement;
      if (convertCharacter(cd, std::string_view(bytes, 2), cp) != Conversion::Done) continue;
      table.pairs[first << 8 | second] = cp;
      table.trail[second] = true;
      addEncoding(table, cp, static_cast<uint16_t>(first << 8 | second));
    }
  }
}

std::unique_ptr<CodePageTable> buildTable(int codePage) {
  auto table = std::make_unique<CodePageTable>();
  std::string name = "CP" + std::to_string(codePage);
  iconv_t cd = iconv_open("UTF-32LE", name.c_str());
  const bool open = cd != reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr): iconv's failure value
  bool doubleByte = false;
  for (int b = 0; b < 256; ++b) {
    char32_t cp = b < 0x80 ? static_cast<char32_t>(b) : kReplacement;
    if (b >= 0x80 && open) {
      const char byte = static_cast<char>(b);
      if (convertCharacter(cd, std::string_view(&byte, 1), cp) == Conversion::Incomplete) {
        table->lead[b] = doubleByte = true;
        cp = kReplacement;
      }
    }
    table->single[b] = cp;
    addEncoding(*table, cp, static_cast<uint16_t>(b));
  }
  if (doubleByte) fillPairs(cd, *table);
  if (open) iconv_close(cd);
  return table;
}

const CodePageTable& tableFor(int codePage) {
  static std::mutex mutex;
  static std::map<int, std::unique_ptr<CodePageTable>> tables;
  if (!isSupportedCodePage(codePage)) codePage = 1252;
  std::lock_guard<std::mutex> lock(mutex);
  auto& slot = tables[codePage];
  if (!slot) slot = buildTable(codePage);
  return *slot;
}

}  // namespace

std::span<const CodePageName> supportedCodePages() { return kCodePages; }

bool isSupportedCodePage(int codePage) {
  for (const CodePageName& info : kCodePages)
    if (info.codePage == codePage) return true;
  return false;
}

std::string decodeCodePage(std::string_view bytes, int codePage) {
  if (isAscii(bytes)) return std::string(bytes);
  const CodePageTable& table = tableFor(codePage);
  // A byte or pair gives at most three bytes of UTF-8: converted into room made once.
  std::string out(bytes.size() * 3, '\0');
  char* to = out.data();
  for (size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80) {
      *to++ = static_cast<char>(c);
    } else if (!table.lead[c]) {
      to += encodeUtf8(table.single[c], to);
    } else if (i + 1 < bytes.size() && table.trail[static_cast<unsigned char>(bytes[i + 1])]) {
      to += encodeUtf8(table.pair(c, static_cast<unsigned char>(bytes[i + 1])), to);
      ++i;
    } else {
      // A lead byte at the end, or before a byte that cannot follow it: that byte is read on
      // its own, so a damaged text never loses a line end or a quote.
      to += encodeUtf8(kReplacement, to);
    }
  }
  out.resize(static_cast<size_t>(to - out.data()));
  return out;
}

std::string encodeCodePage(std::string_view utf8, int codePage) {
  const CodePageTable& table = tableFor(codePage);
  std::string out;
  out.reserve(utf8.size());
  size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t cp = nextUtf8(utf8, pos);
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
      continue;
    }
    auto it = table.fromUnicode.find(cp);
    if (it == table.fromUnicode.end()) {
      out.push_back('?');
    } else if (it->second > 0xFF) {
      out.push_back(static_cast<char>(it->second >> 8));
      out.push_back(static_cast<char>(it->second & 0xFF));
    } else {
      out.push_back(static_cast<char>(it->second));
    }
  }
  return out;
}

}  // namespace tavimor
