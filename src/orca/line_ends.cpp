#include "orca/line_ends.h"

#include <algorithm>
#include <cstring>

namespace tavimor::orca {
namespace {

// Whether every line end is CR LF: every LF follows a CR, and there are as many CRs as LFs
// (so no CR stands without its LF). Scanned with memchr and a count, which run over whole
// words of the text, since nearly every text has only CR LF.
bool hasOnlyCrLf(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  size_t lineFeeds = 0;
  for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr; ++p) {
    if (p == begin || p[-1] != '\r') return false;
    ++lineFeeds;
  }
  return static_cast<size_t>(std::count(begin, end, '\r')) == lineFeeds;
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
