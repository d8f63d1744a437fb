/*
 * Splits one line into highlighted spans for SQL or DataWindow source. Both entry points share one
 * left-to-right scanner and pass it a callback that picks the kind of a word: by keyword table for
 * SQL, by the character after the word for DataWindow source. No state passes from line to line,
 * so a quote left open colours only the rest of its own line. Spans come out in order and do not
 * overlap.
 */
#include "datawindow/source_highlighting.h"

#include <array>
#include <cctype>
#include <optional>

#include "platform/text/names.h"

namespace tavimor {
namespace {

bool isWordCharacter(char c) {
  // Bytes from 0x80 up count as word characters, so a UTF-8 letter does not split a word; the cast
  // keeps negative values away from isalnum.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '$' || c == '#' ||
         static_cast<unsigned char>(c) >= 0x80;
}

bool isSqlKeyword(std::string_view word) {
  static constexpr std::array<std::string_view, 40> kKeywords = {
      "select", "distinct", "from",  "where",  "and",    "or",    "not",  "in",     "is",     "null",
      "like",   "between",  "group", "by",     "having", "order", "asc",  "desc",   "union",  "all",
      "as",     "join",     "inner", "left",   "right",  "outer", "on",   "exists", "insert", "into",
      "values", "update",   "set",   "delete", "case",   "when",  "then", "else",   "end",    "execute"};
  for (std::string_view keyword : kKeywords)
    if (sameName(word, keyword)) return true;
  return false;
}

// The end of the quoted text opened at line[start]; tilde escapes its quote in DataWindow
// source, a doubled quote in SQL.
size_t quoteEnd(std::string_view line, size_t start, bool tildeEscapes) {
  const char quote = line[start];
  size_t i = start + 1;
  while (i < line.size()) {
    if (tildeEscapes && line[i] == '~') {
      // Takes the escaped character along, so ~" does not close the string. After a tilde at the
      // end of the line i is past the end, and line.size() is returned.
      i += 2;
      continue;
    }
    if (line[i] == quote) {
      if (!tildeEscapes && i + 1 < line.size() && line[i + 1] == quote) {
        // In 'it''s' the pair at offsets 3 and 4 is stepped over, and the end returned is 7.
        i += 2;
        continue;
      }
      return i + 1;
    }
    ++i;
  }
  return line.size();
}

size_t nextNonBlank(std::string_view line, size_t i) {
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  return i;
}

template <class WordKind>
std::vector<HighlightSpan> highlights(std::string_view line, bool dataWindowSource, WordKind wordKind) {
  std::vector<HighlightSpan> spans;
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (!dataWindowSource && c == '-' && i + 1 < line.size() && line[i + 1] == '-') {
      spans.push_back({i, line.size() - i, HighlightKind::Comment});
      break;
    }
    if (c == '"' || c == '\'') {
      const size_t end = quoteEnd(line, i, dataWindowSource);
      spans.push_back({i, end - i, HighlightKind::String});
      i = end;
      continue;
    }
    if (isWordCharacter(c)) {
      size_t end = i;
      while (end < line.size() && isWordCharacter(line[end])) ++end;
      const std::string_view word = line.substr(i, end - i);
      // A leading digit makes the whole run a number, so 10.5 is one span and wordKind is not
      // asked.
      if (std::isdigit(static_cast<unsigned char>(c)))
        spans.push_back({i, end - i, HighlightKind::Number});
      else if (const std::optional<HighlightKind> kind = wordKind(word, line, end))
        spans.push_back({i, end - i, *kind});
      i = end;
      continue;
    }
    ++i;
  }
  return spans;
}

}  // namespace

std::vector<HighlightSpan> sqlHighlights(std::string_view line) {
  return highlights(line, false, [](std::string_view word, std::string_view, size_t) -> std::optional<HighlightKind> {
    if (isSqlKeyword(word)) return HighlightKind::Keyword;
    return std::nullopt;
  });
}

std::vector<HighlightSpan> dataWindowSourceHighlights(std::string_view line) {
  return highlights(line, true,
                    [](std::string_view, std::string_view text, size_t end) -> std::optional<HighlightKind> {
                      // In "table(column=" the word table becomes a Keyword and column a Property;
                      // blanks before the sign do not matter.
                      const size_t next = nextNonBlank(text, end);
                      if (next < text.size() && text[next] == '(') return HighlightKind::Keyword;
                      if (next < text.size() && text[next] == '=') return HighlightKind::Property;
                      return std::nullopt;
                    });
}

}  // namespace tavimor
