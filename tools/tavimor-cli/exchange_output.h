#pragma once
// A field of the exchange commands' output lines: the text with TAB, CR and LF as blanks, so
// a name read from a library never breaks a line of output apart.

#include <string>
#include <string_view>

namespace tavimor::cli {

inline std::string outputField(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return out;
}

}  // namespace tavimor::cli
