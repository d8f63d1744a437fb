#include "parser/source_tokens.h"

#include <algorithm>

#include "platform/text/utf.h"

namespace tavimor {

void SourceTokenReader::readLine(std::string_view line, std::vector<SourceToken>& tokens, bool withIdentifiers) {
  // Read as bytes, a character of more than one byte is a run of letters: tokens end where
  // they would in characters, so only the columns need the characters counted.
  lexed_.clear();
  lexScriptLine(line, inBlockComment_, lexed_, withIdentifiers);
  const bool ascii = isAscii(line);
  std::size_t at = 0;  // the byte and the character the count has come to
  int column = 1;
  for (const ScriptToken& token : lexed_) {
    if (ascii) {
      column = static_cast<int>(token.Start) + 1;
    } else {
      for (; at < token.Start; ++column) {
        if (static_cast<unsigned char>(line[at]) < 0x80)
          ++at;
        else
          nextUtf8(line, at);
      }
    }
    tokens.push_back({token.Start, token.Length, column, token.Kind});
  }
}

std::vector<TextSpan> commentAndStringSpans(std::string_view text) {
  std::vector<TextSpan> spans;
  SourceTokenReader reader;
  std::vector<SourceToken> tokens;
  for (std::size_t lineStart = 0; lineStart < text.size();) {
    std::size_t lineEnd = text.find('\n', lineStart);
    const std::size_t next = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    if (lineEnd > lineStart && text[lineEnd - 1] == '\r') --lineEnd;
    tokens.clear();
    reader.readLine(text.substr(lineStart, lineEnd - lineStart), tokens, false);
    for (const SourceToken& token : tokens)
      if (token.Kind == ScriptTokenKind::Comment || token.Kind == ScriptTokenKind::String)
        spans.push_back({lineStart + token.Offset, lineStart + token.Offset + token.Length});
    lineStart = next;
  }
  return spans;
}

const TextSpan* spanHolding(const std::vector<TextSpan>& spans, std::size_t position) {
  auto after = std::upper_bound(spans.begin(), spans.end(), position,
                                [](std::size_t at, const TextSpan& span) { return at < span.Start; });
  if (after == spans.begin()) return nullptr;
  const TextSpan& span = *std::prev(after);
  return position < span.End ? &span : nullptr;
}

}  // namespace tavimor
