/*
 * Composes one exported file in memory, as UTF-8 until the last step. exportFileBytes puts the
 * marker lines in front, passes the source through withCrLf, and then the encoding decides the
 * byte order mark and the conversion. The marker lines already end in CR LF and do not pass
 * through withCrLf.
 */
#include "exchange/export_file.h"

#include "platform/text/utf.h"

namespace tavimor {
namespace {

constexpr std::string_view kExportHeaderMarker = "$PBExportHeader$";
constexpr std::string_view kExportCommentsMarker = "$PBExportComments$";

}  // namespace

std::optional<ExportEncoding> exportEncodingNamed(std::string_view text) {
  if (text == "utf-8-bom") return ExportEncoding::Utf8Bom;
  if (text == "utf-8") return ExportEncoding::Utf8;
  if (text == "utf-16le") return ExportEncoding::Utf16le;
  return std::nullopt;
}

std::string withCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 32);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The look back is at the input: "a\r\n" stays as it is, "a\n\n" becomes two CR LF, and a CR
    // without LF is left alone.
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

std::string exportFileBytes(std::string_view source, std::string_view fileName, std::string_view comment,
                            ExportEncoding encoding) {
  std::string text;
  text.reserve(source.size() + fileName.size() + comment.size() + 64);
  text.append(kExportHeaderMarker).append(fileName).append("\r\n");
  if (!comment.empty()) {
    // A comment may hold line breaks, but the comments line is one line: a break would end it
    // and put the rest of the comment into the source.
    text.append(kExportCommentsMarker);
    for (std::size_t i = 0; i < comment.size(); ++i) {
      // The CR of a pair is dropped and its LF becomes the blank, so "a\r\nb" gives "a b" with one
      // blank.
      if (comment[i] == '\r' && i + 1 < comment.size() && comment[i + 1] == '\n') continue;
      text += comment[i] == '\r' || comment[i] == '\n' ? ' ' : comment[i];
    }
    text.append("\r\n");
  }
  text += withCrLf(source);
  switch (encoding) {
    case ExportEncoding::Utf8Bom: return "\xEF\xBB\xBF" + text;
    case ExportEncoding::Utf8: return text;
    case ExportEncoding::Utf16le: return "\xFF\xFE" + utf8ToUtf16le(text);
  }
  return text;
}

}  // namespace tavimor
