#include "orca/exported_source.h"

#include "platform/text/code_page.h"
#include "platform/text/text_file.h"

namespace tavimor::orca {
namespace {

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The length of the line at the start of `text` without its line end, and the length of
// the line end (CR LF, LF or CR; 0 at the end of the text).
size_t lineLength(std::string_view text, size_t& lineEndLength) {
  size_t end = text.find_first_of("\r\n");
  if (end == std::string_view::npos) {
    lineEndLength = 0;
    return text.size();
  }
  lineEndLength = (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1;
  return end;
}

// Position of the binary section's first line, or npos. The marker counts only at a line
// start, so a script that merely mentions it stays whole.
size_t binarySectionStart(std::string_view text) {
  size_t pos = 0;
  while ((pos = text.find(kBinarySectionMarker, pos)) != std::string_view::npos) {
    if (pos == 0 || text[pos - 1] == '\n' || text[pos - 1] == '\r') return pos;
    pos += kBinarySectionMarker.size();
  }
  return std::string_view::npos;
}

}  // namespace

std::string decodeExportedFile(std::string_view bytes, int codePage) {
  // The HEXASCII form is ANSI by definition: what it cannot hold in the code page it writes
  // as $$HEX runs, so its other bytes are never taken for UTF-8.
  if (startsWith(bytes, kHexAsciiMarker) && startsWith(bytes.substr(kHexAsciiMarker.size()), kExportHeaderMarker))
    return decodeCodePage(bytes, codePage);
  return decodeTextFile(bytes, codePage);
}

ExportedSource splitExportedSource(std::string_view text) {
  ExportedSource result;
  std::string_view rest = text;
  std::string_view header = rest;
  if (startsWith(header, kHexAsciiMarker)) header.remove_prefix(kHexAsciiMarker.size());
  if (startsWith(header, kExportHeaderMarker)) {
    size_t endLength = 0;
    size_t length = lineLength(header, endLength);
    rest = header.substr(length + endLength);
    if (startsWith(rest, kExportCommentsMarker)) {
      length = lineLength(rest, endLength);
      result.comment = std::string(rest.substr(kExportCommentsMarker.size(), length - kExportCommentsMarker.size()));
      rest = rest.substr(length + endLength);
    }
  } else if (startsWith(rest, kObjectCommentsMarker)) {
    size_t endLength = 0;
    const size_t length = lineLength(rest, endLength);
    std::string_view comment = rest.substr(kObjectCommentsMarker.size(), length - kObjectCommentsMarker.size());
    if (startsWith(comment, " ")) comment.remove_prefix(1);
    result.comment = std::string(comment);
    rest = rest.substr(length + endLength);
  }
  size_t binary = binarySectionStart(rest);
  if (binary != std::string_view::npos) rest = rest.substr(0, binary);
  result.text = std::string(rest);
  return result;
}

}  // namespace tavimor::orca
