#include "parser/source_tokens.h"

#include <algorithm>

#include "platform/text/utf.h"

namespace tavimor {

void SourceTokenReader::readLine(std::string_view line, std::vector<SourceToken>& tokens, bool withIdentifiers) {
  lexed_.clear();
  if (isAscii(line)) {
    // One byte per character: bytes, units and columns are the same positions.
    lexScriptLine(line, inBlockComment_, lexed_, withIdentifiers);
    for (const ScriptToken& token : lexed_)
      tokens.push_back({token.Start, token.Length, static_cast<int>(token.Start) + 1, token.Kind});
    return;
  }
  units_.clear();
  byteOffsets_.clear();
  // Every character becomes one unit, so that unit positions are character positions; only
  // ASCII has a meaning to the lexer, and any other character counts as a letter.
  for (std::size_t at = 0; at < line.size();) {
    byteOffsets_.push_back(at);
    const unsigned char c = static_cast<unsigned char>(line[at]);
    if (c < 0x80) {
      units_.push_back(c);
      ++at;
    } else {
      nextUtf8(line, at);
      units_.push_back(u'\xFFFD');
    }
  }
  byteOffsets_.push_back(line.size());
  lexScriptLine(units_, inBlockComment_, lexed_, withIdentifiers);
  for (const ScriptToken& token : lexed_) {
    const std::size_t start = byteOffsets_[token.Start];
    tokens.push_back(
        {start, byteOffsets_[token.Start + token.Length] - start, static_cast<int>(token.Start) + 1, token.Kind});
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
