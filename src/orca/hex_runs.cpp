#include "orca/hex_runs.h"

#include <optional>
#include <vector>

#include "platform/text/utf.h"

namespace tavimor::orca {
namespace {

constexpr std::string_view kRunStart = "$$HEX";
constexpr std::string_view kRunEnd = "$$ENDHEX$$";
// More code units than this in one run is no export of a real script line.
constexpr size_t kLargestRun = 1u << 20;

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code unit of four hex digits that hold its low byte first, or nothing.
std::optional<char16_t> codeUnit(std::string_view digits) {
  unsigned value[4];
  for (size_t i = 0; i < 4; ++i) {
    const int v = hexValue(digits[i]);
    if (v < 0) return std::nullopt;
    value[i] = static_cast<unsigned>(v);
  }
  const unsigned low = value[0] << 4 | value[1];
  const unsigned high = value[2] << 4 | value[3];
  return static_cast<char16_t>(high << 8 | low);
}

// The characters of the code units, or nothing when they hold U+0000 or an unpaired half
// of a surrogate pair.
std::optional<std::string> characters(const std::vector<char16_t>& units) {
  std::string out;
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t cp = units[i];
    if (cp == 0 || (cp >= 0xDC00 && cp <= 0xDFFF)) return std::nullopt;
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      if (i + 1 >= units.size() || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF) return std::nullopt;
      cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
    }
    appendUtf8(out, cp);
  }
  return out;
}

// The run starting at `start` (at its "$$HEX"): its characters and the position after its
// end marker, or nothing when it is not well-formed.
std::optional<std::string> decodeRun(std::string_view text, size_t start, size_t& after) {
  size_t pos = start + kRunStart.size();
  size_t count = 0;
  const size_t countStart = pos;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - countStart < 8)
    count = count * 10 + static_cast<size_t>(text[pos++] - '0');
  if (pos == countStart || count == 0 || count > kLargestRun || text.substr(pos, 2) != "$$") return std::nullopt;
  pos += 2;
  // The end marker stands right after the count's digits; looking only there keeps the
  // decoding linear whatever the text holds.
  const size_t end = pos + count * 4;
  if (end > text.size() || text.substr(end, kRunEnd.size()) != kRunEnd) return std::nullopt;
  std::vector<char16_t> units;
  units.reserve(count);
  for (size_t digit = pos; digit < end; digit += 4) {
    std::optional<char16_t> unit = codeUnit(text.substr(digit, 4));
    if (!unit) return std::nullopt;
    units.push_back(*unit);
  }
  after = end + kRunEnd.size();
  return characters(units);
}

}  // namespace

std::string decodeHexRuns(std::string_view text) {
  size_t start = text.find(kRunStart);
  if (start == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  size_t copied = 0;
  for (; start != std::string_view::npos; start = text.find(kRunStart, start)) {
    size_t after = 0;
    std::optional<std::string> decoded = decodeRun(text, start, after);
    if (!decoded) {
      start += kRunStart.size();  // kept as it stands
      continue;
    }
    out.append(text.substr(copied, start - copied));
    out += *decoded;
    copied = start = after;
  }
  out.append(text.substr(copied));
  return out;
}

}  // namespace tavimor::orca
