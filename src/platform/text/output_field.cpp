#include "platform/text/output_field.h"

namespace tavimor {
namespace {

void appendEscaped(std::string& out, unsigned code) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out.push_back(kHex[code >> 4]);
  out.push_back(kHex[code & 0xF]);
}

// Whether a byte is printed as it is: no control character, and not the C2 that may begin one.
bool keptAsIs(unsigned char byte) { return byte >= 0x20 && byte != 0x7F && byte != 0xC2; }

}  // namespace

std::string outputField(std::string_view text) {
  std::string out;
  appendOutputField(out, text);
  return out;
}

void appendOutputField(std::string& out, std::string_view text) {
  out.reserve(out.size() + text.size());
  size_t i = 0;
  while (i < text.size()) {
    // The bytes that need nothing are appended as one run.
    size_t run = i;
    while (run < text.size() && keptAsIs(static_cast<unsigned char>(text[run]))) ++run;
    out.append(text.data() + i, run - i);
    i = run;
    if (i == text.size()) break;
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;  // the LF gives the blank
      continue;
    }
    if (byte == '\t' || byte == '\r' || byte == '\n') {
      out.push_back(' ');
    } else if (byte < 0x20 || byte == 0x7F) {
      appendEscaped(out, byte);
    } else if (i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      // U+0080 to U+009F in UTF-8: C2 followed by the code itself.
      appendEscaped(out, static_cast<unsigned char>(text[++i]));
    } else {
      out.push_back(text[i]);  // C2 that starts another character
    }
    ++i;
  }
}

}  // namespace tavimor
