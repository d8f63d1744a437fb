#include "parser/scanner.h"

#include <algorithm>

#include "platform/text/utf.h"

namespace tavimor {
namespace {

constexpr size_t npos = std::string_view::npos;

size_t scanFrom(std::string_view text, size_t from, const CharSet& set) {
  for (size_t i = from; i < text.size(); ++i)
    if (set.contains(text[i])) return i;
  return npos;
}

// The text after the line end that starts at `cr` (the CR and the LF that follows it).
std::string_view afterLineEnd(std::string_view text, size_t cr) {
  size_t next = cr + 1;
  if (next < text.size() && text[next] == '\n') ++next;
  return text.substr(next);
}

// The text after the next CR (and its LF) at or after `from`, or nothing.
std::string_view afterNextLine(std::string_view text, size_t from) {
  size_t cr = text.find('\r', from);
  return cr == npos ? text.substr(text.size()) : afterLineEnd(text, cr);
}

// The text after the next "*/" at or after `from`, or nothing.
std::string_view afterBlockComment(std::string_view text, size_t from) {
  size_t close = text.find("*/", from);
  return close == npos ? text.substr(text.size()) : text.substr(close + 2);
}

char closerOf(char opener) {
  switch (opener) {
    case '(': return ')';
    case '[': return ']';
    default: return '}';
  }
}

}  // namespace

size_t SpanOf(std::string_view text, const CharSet& set) {
  size_t i = 0;
  while (i < text.size() && set.contains(text[i])) ++i;
  return i == text.size() ? 0 : i;
}

size_t ScanForAny(std::string_view text, const CharSet& set) { return scanFrom(text, 0, set); }

void SkipWhite(std::string_view& cursor) {
  size_t i = 0;
  while (i < cursor.size() && kWhiteSpace.contains(cursor[i])) ++i;
  cursor.remove_prefix(i);
}

int GetTokens(std::string_view line, std::vector<std::string>& tokens) {
  tokens.clear();
  const size_t end = line.size();
  size_t pos = 0;
  while (pos < end && line[pos] == ' ') ++pos;
  size_t space = line.find(' ', pos);
  if (space == npos) return -1;
  while (pos < end && space != npos) {
    tokens.emplace_back(line.substr(pos, space - pos));
    pos = space + 1;
    while (pos < end && line[pos] == ' ') ++pos;
    space = line.find(' ', pos);
  }
  tokens.emplace_back(line.substr(pos));
  return static_cast<int>(tokens.size()) - 1;
}

void TScanner::CheckLength(std::string_view& piece, std::string_view builtSoFar, size_t limit) {
  if (builtSoFar.size() + piece.size() <= limit) return;  // bytes bound characters from above
  size_t builtChars = utf8Length(builtSoFar);
  if (builtChars + utf8Length(piece) <= limit) return;
  showMessage(host_, "String Length too long", "CheckLength()", MsgIcon::None);
  size_t room = builtChars >= limit ? 0 : limit - builtChars;
  piece = piece.substr(0, cutToChars(piece, room).size());
}

std::string TScanner::GetItemList(std::string_view& cursor, bool& endOfStatement) {
  std::string result;
  endOfStatement = false;
  if (cursor.empty()) {
    endOfStatement = true;
    return result;
  }
  const std::string_view text = cursor;
  size_t itemStart = 0;
  auto appendUpTo = [&](size_t pos) {
    std::string_view piece = text.substr(itemStart, pos - itemStart);
    CheckLength(piece, result, kMaxItemChars);
    result.append(piece);
  };

  std::string_view remainder = text.substr(text.size());
  size_t pos = scanFrom(text, 0, kItemBreaks);
  bool finished = false;
  while (pos != npos && !finished) {
    const char c = text[pos];
    switch (c) {
      case '\r':
        appendUpTo(pos);
        remainder = afterLineEnd(text, pos);
        endOfStatement = true;
        finished = true;
        break;
      case ',':
        appendUpTo(pos);
        remainder = text.substr(pos + 1);
        finished = true;
        break;
      case '"':
      case '\'':
      case '(':
      case '[':
      case '{': {
        // Quoted and bracketed text never breaks an item; brackets do not nest.
        const char closer = (c == '"' || c == '\'') ? c : closerOf(c);
        size_t close = text.find(closer, pos + 1);
        if (close == npos) {
          result.clear();
          endOfStatement = true;
          finished = true;
        } else {
          pos = scanFrom(text, close + 1, kItemBreaks);
        }
        break;
      }
      case '&': {
        appendUpTo(pos);
        size_t lineEnd = text.find("\r\n", pos + 1);
        if (lineEnd != npos) {
          itemStart = lineEnd + 2;  // what stood after the "&" on its line is dropped
          pos = scanFrom(text, itemStart, kItemBreaks);
        } else {
          remainder = text.substr(std::min(pos + 2, text.size()));
          endOfStatement = true;
          finished = true;
        }
        break;
      }
      default: {  // '/'
        const char next = pos + 1 < text.size() ? text[pos + 1] : '\0';
        if (next == '/' || next == '*') {
          appendUpTo(pos);
          endOfStatement = true;
          remainder = next == '/' ? afterNextLine(text, pos + 2) : afterBlockComment(text, pos + 2);
          finished = true;
        } else {
          pos = scanFrom(text, pos + 1, kItemBreaks);
        }
        break;
      }
    }
  }
  // Text that ends with no further break still belongs to the item, so the last item of an
  // unterminated list is not lost.
  if (!finished) appendUpTo(text.size());
  cursor = remainder;
  return result;
}

std::string TScanner::GetToken(std::string_view& cursor, bool& endOfLine) {
  endOfLine = false;
  if (cursor.empty()) {
    endOfLine = true;
    return {};
  }
  const std::string_view text = cursor;
  const size_t start = SpanOf(text, kWordSeparators);
  const char c = text[start];
  if (c == ',' || c == '=' || c == ':') {
    cursor = text.substr(start + 1);
    return std::string(1, c);
  }
  const char next = start + 1 < text.size() ? text[start + 1] : '\0';
  if (c == '/' && (next == '/' || next == '*')) {
    endOfLine = true;
    cursor = next == '/' ? afterNextLine(text, start + 2) : afterBlockComment(text, start + 2);
    return std::string(text.substr(0, start));
  }
  size_t wordEnd = scanFrom(text, start + 1, kWordEnds);
  // Whole: a word can be a name, and a cut name would stand for another class or variable.
  std::string_view word = text.substr(start, wordEnd == npos ? npos : wordEnd - start);
  if (wordEnd == npos) {
    endOfLine = true;
    cursor = text.substr(text.size());
  } else {
    endOfLine = text[wordEnd] == '\r';
    cursor = text.substr(wordEnd);
  }
  return std::string(word);
}

}  // namespace tavimor
