#include "parser/scanner.h"

#include <algorithm>
#include <functional>

#include "platform/text/utf.h"

namespace tavimor {
namespace {

constexpr size_t npos = std::string_view::npos;

// The text after the line end that starts at `cr` (the CR and the LF that follows it).
std::string_view afterLineEnd(std::string_view text, size_t cr) {
  size_t next = cr + 1;
  if (next < text.size() && text[next] == '\n') ++next;
  return text.substr(next);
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

size_t ScanForAny(std::string_view text, const CharSet& set) {
  for (size_t i = 0; i < text.size(); ++i)
    if (set.contains(text[i])) return i;
  return npos;
}

void SkipWhite(std::string_view& cursor) {
  size_t i = 0;
  while (i < cursor.size() && kWhiteSpace.contains(cursor[i])) ++i;
  cursor.remove_prefix(i);
}

// PowerBuilder accepts blanks after the "&" (and the item reader drops them too), so
// "... &  " still continues on the next line.
std::size_t statementEnd(std::string_view text) {
  for (std::size_t at = text.find("\r\n"); at != npos; at = text.find("\r\n", at + 2)) {
    std::size_t before = at;
    while (before > 0 && (text[before - 1] == ' ' || text[before - 1] == '\t')) --before;
    if (before == 0 || text[before - 1] != '&') return at;
  }
  return npos;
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
  scanned_ += builtSoFar.size();
  cutToFit(piece, builtSoFar.size(), utf8Length(builtSoFar), limit);
}

void TScanner::cutToFit(std::string_view& piece, size_t builtBytes, size_t builtChars, size_t limit) {
  if (builtBytes + piece.size() <= limit) return;
  scanned_ += piece.size();
  if (builtChars + utf8Length(piece) <= limit) return;
  report("String Length too long", "CheckLength()");
  size_t room = builtChars >= limit ? 0 : limit - builtChars;
  piece = piece.substr(0, cutToChars(piece, room).size());
}

bool TScanner::EntryMessages::admit(const std::string& caption) {
  auto it = std::find_if(captions_.begin(), captions_.end(), [&](const Caption& c) { return c.caption == caption; });
  if (it == captions_.end()) it = captions_.insert(captions_.end(), Caption{caption});
  if (it->shown < kShownPerCaption) {
    ++it->shown;
    return true;
  }
  ++it->held;
  return false;
}

void TScanner::EntryMessages::finish(const std::string& entryName) {
  for (const Caption& c : captions_)
    if (c.held > 0)
      showMessage(scanner_.host_,
                  std::to_string(c.held) + " more messages like this were not shown for " + entryName + ".", c.caption,
                  MsgIcon::None);
  captions_.clear();
}

void TScanner::report(const std::string& text, const std::string& caption) {
  if (entryMessages_ && !entryMessages_->admit(caption)) return;
  showMessage(host_, text, caption, MsgIcon::None);
}

size_t TScanner::scanFor(std::string_view text, size_t from, const CharSet& set) {
  size_t i = from;
  while (i < text.size() && !set.contains(text[i])) ++i;
  scanned_ += i - std::min(from, i);
  return i < text.size() ? i : npos;
}

size_t TScanner::findFrom(std::string_view text, size_t from, std::string_view what) {
  size_t at = text.find(what, from);
  scanned_ += (at == npos ? text.size() : at) - std::min(from, text.size());
  return at;
}

std::string_view TScanner::afterNextLine(std::string_view text, size_t from) {
  size_t cr = findFrom(text, from, "\r");
  return cr == npos ? text.substr(text.size()) : afterLineEnd(text, cr);
}

std::string_view TScanner::afterBlockComment(std::string_view text, size_t from) {
  size_t close = findFrom(text, from, "*/");
  return close == npos ? text.substr(text.size()) : text.substr(close + 2);
}

size_t TScanner::leadingSeparators(std::string_view text) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  // A remainder of the scope's text ends where the text does, and begins inside it.
  const bool inScope = scope_.end != nullptr && end == scope_.end && !std::less<>()(begin, scope_.begin);
  // Separators are looked at up to where the trailing run is known to begin.
  const char* const knownRun = inScope && scope_.separatorsFrom ? scope_.separatorsFrom : end;
  const char* p = begin;
  while (p < knownRun && kWordSeparators.contains(*p)) ++p;
  scanned_ += static_cast<size_t>(p - begin);
  if (p < knownRun) return static_cast<size_t>(p - begin);
  // Only separators to the end of the text: like SpanOf, nothing is skipped.
  if (inScope) scope_.separatorsFrom = std::min(begin, knownRun);
  return 0;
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
  size_t resultChars = 0;
  auto appendUpTo = [&](size_t pos) {
    std::string_view piece = text.substr(itemStart, pos - itemStart);
    cutToFit(piece, result.size(), resultChars, kMaxItemChars);
    result.append(piece);
    resultChars += utf8Length(piece);
  };

  std::string_view remainder = text.substr(text.size());
  size_t pos = scanFor(text, 0, kItemBreaks);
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
        size_t close = findFrom(text, pos + 1, std::string_view(&closer, 1));
        if (close == npos) {
          result.clear();
          endOfStatement = true;
          finished = true;
        } else {
          pos = scanFor(text, close + 1, kItemBreaks);
        }
        break;
      }
      case '&': {
        appendUpTo(pos);
        size_t lineEnd = findFrom(text, pos + 1, "\r\n");
        if (lineEnd != npos) {
          itemStart = lineEnd + 2;  // what stood after the "&" on its line is dropped
          pos = scanFor(text, itemStart, kItemBreaks);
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
          pos = scanFor(text, pos + 1, kItemBreaks);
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
  const size_t start = leadingSeparators(text);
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
  size_t wordEnd = scanFor(text, start + 1, kWordEnds);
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
