#include "platform/text/text_file.h"

#include "platform/text/code_page.h"
#include "platform/text/utf.h"

namespace tavimor {
namespace {

// UTF-8 text as it stands, each malformed sequence replaced by U+FFFD.
std::string wellFormedUtf8(std::string_view bytes) {
  if (isValidUtf8(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + 16);
  for (size_t pos = 0; pos < bytes.size();) appendUtf8(out, nextUtf8(bytes, pos));
  return out;
}

}  // namespace

std::string decodeTextFile(std::string_view bytes, int codePage) {
  if (bytes.starts_with("\xFF\xFE")) return utf16leToUtf8(bytes.substr(2));
  if (bytes.starts_with("\xFE\xFF")) return utf16beToUtf8(bytes.substr(2));
  if (bytes.starts_with("\xEF\xBB\xBF")) return wellFormedUtf8(bytes.substr(3));
  if (!isValidUtf8(bytes)) return decodeCodePage(bytes, codePage);
  return std::string(bytes);
}

}  // namespace tavimor
