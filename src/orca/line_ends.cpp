#include "orca/line_ends.h"

namespace tavimor::orca {
namespace {

bool hasBareLineEnd(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\n') return true;  // a LF not consumed as the second half of CR LF
    if (c == '\r') {
      if (i + 1 >= text.size() || text[i + 1] != '\n') return true;
      ++i;
    }
  }
  return false;
}

}  // namespace

void mendLineEnds(std::string& text) {
  if (!hasBareLineEnd(text)) return;
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r') {
      out += "\r\n";
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out.push_back(c);
    }
  }
  text.swap(out);
}

}  // namespace tavimor::orca
