#include "platform/text/output_field.h"

namespace tavimor {
namespace {

void appendEscaped(std::string& out, unsigned code) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out.push_back(kHex[code >> 4]);
  out.push_back(kHex[code & 0xF]);
}

}  // namespace

std::string outputField(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // the LF gives the blank
    if (byte == '\t' || byte == '\r' || byte == '\n') {
      out.push_back(' ');
    } else if (byte < 0x20 || byte == 0x7F) {
      appendEscaped(out, byte);
    } else if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      // U+0080 to U+009F in UTF-8: C2 followed by the code itself.
      appendEscaped(out, static_cast<unsigned char>(text[++i]));
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

}  // namespace tavimor
