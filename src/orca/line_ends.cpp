#include "orca/line_ends.h"

#include <cstddef>

namespace tavimor::orca {
namespace {

// Whether every line end is CR LF: a CR stands exactly where a LF follows. One pass without
// branches that the compiler runs over whole vectors of the text, since nearly every text
// has only CR LF.
bool hasOnlyCrLf(const std::string& text) {
  const auto* t = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  if (n == 0) return true;
  if (t[0] == '\n' || t[n - 1] == '\r') return false;
  unsigned char mismatch = 0;
  for (size_t i = 0; i + 1 < n; ++i) mismatch |= (t[i] == '\r') ^ (t[i + 1] == '\n');
  return mismatch == 0;
}

}  // namespace

void mendLineEnds(std::string& text) {
  if (hasOnlyCrLf(text)) return;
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
