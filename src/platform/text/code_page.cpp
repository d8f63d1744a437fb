#include "platform/text/code_page.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/text/utf.h"

namespace tavimor {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

constexpr CodePageName kCodePages[] = {
    {874, "Thai"},     {1250, "Central European"}, {1251, "Cyrillic"}, {1252, "Western European"}, {1253, "Greek"},
    {1254, "Turkish"}, {1255, "Hebrew"},           {1256, "Arabic"},   {1257, "Baltic"},           {1258, "Vietnamese"},
};

// One code page as a 256-entry table, built once through iconv byte by byte.
struct CodePageTable {
  std::array<char32_t, 256> toUnicode{};
  std::unordered_map<char32_t, unsigned char> fromUnicode;
};

char32_t convertOneByte(iconv_t cd, unsigned char byte) {
  char in[1] = {static_cast<char>(byte)};
  char out[16];
  char* inPtr = in;
  size_t inLeft = 1;
  char* outPtr = out;
  size_t outLeft = sizeof out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  if (rc == static_cast<size_t>(-1) || inLeft != 0) return kReplacement;
  // Stateful code pages (1258) may hold a base character back until the end of input.
  iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
  size_t produced = sizeof out - outLeft;
  if (produced != 4) return kReplacement;
  char32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<char32_t>(static_cast<unsigned char>(out[i])) << (8 * i);
  return value;
}

std::unique_ptr<CodePageTable> buildTable(int codePage) {
  auto table = std::make_unique<CodePageTable>();
  std::string name = "CP" + std::to_string(codePage);
  iconv_t cd = iconv_open("UTF-32LE", name.c_str());
  for (int b = 0; b < 256; ++b) {
    char32_t cp = b < 0x80 ? static_cast<char32_t>(b)
                           : (cd == reinterpret_cast<iconv_t>(-1) ? kReplacement
                                                                  : convertOneByte(cd, static_cast<unsigned char>(b)));
    table->toUnicode[b] = cp;
    if (cp != kReplacement && !table->fromUnicode.count(cp)) table->fromUnicode[cp] = static_cast<unsigned char>(b);
  }
  if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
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
  for (const CodePageName& entry : kCodePages)
    if (entry.codePage == codePage) return true;
  return false;
}

std::string decodeCodePage(std::string_view bytes, int codePage) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  bool ascii = true;
  for (unsigned char c : bytes) {
    if (c >= 0x80) {
      ascii = false;
      break;
    }
  }
  if (ascii) return std::string(bytes);
  const CodePageTable& table = tableFor(codePage);
  for (unsigned char c : bytes) {
    if (c < 0x80)
      out.push_back(static_cast<char>(c));
    else
      appendUtf8(out, table.toUnicode[c]);
  }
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
    out.push_back(it == table.fromUnicode.end() ? '?' : static_cast<char>(it->second));
  }
  return out;
}

}  // namespace tavimor
