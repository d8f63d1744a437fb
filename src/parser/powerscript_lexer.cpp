#include "parser/powerscript_lexer.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace tavimor {
namespace {

// The reserved words, sorted, in lower case.
// clang-format off
constexpr std::string_view kKeywords[] = {
    "_debug", "alias", "and", "autoinstantiate", "call", "case", "catch", "choose", "close", "commit", "connect",
    "constant", "continue", "create", "cursor", "declare", "delete", "describe", "descriptor", "destroy",
    "disconnect", "do", "dynamic", "else", "elseif", "end", "enumerated", "event", "execute", "exit", "external",
    "false", "fetch", "finally", "first", "for", "forward", "from", "function", "global", "goto", "halt", "if",
    "immediate", "indirect", "insert", "into", "intrinsic", "is", "last", "library", "loop", "namespace", "native",
    "next", "not", "of", "on", "open", "or", "parent", "post", "prepare", "prior", "private", "privateread",
    "privatewrite", "procedure", "protected", "protectedread", "protectedwrite", "prototypes", "public", "readonly",
    "ref", "return", "rollback", "rpcfunc", "select", "selectblob", "shared", "static", "step", "subroutine", "super",
    "system", "systemread", "systemwrite", "then", "this", "throw", "throws", "to", "trigger", "true", "try", "type",
    "until", "update", "updateblob", "using", "variables", "while", "with", "within", "xor",
};
// clang-format on

constexpr std::size_t kLongestKeyword = 15;

bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Letters of other scripts (a Greek or Cyrillic name) count as letters.
bool startsIdentifier(char16_t c) { return isAsciiLetter(c) || c == u'_' || c >= 0x80; }
bool continuesIdentifier(char16_t c) {
  return startsIdentifier(c) || isDigit(c) || c == u'-' || c == u'$' || c == u'#' || c == u'%';
}

std::size_t identifierEnd(std::u16string_view line, std::size_t from) {
  while (from < line.size() && continuesIdentifier(line[from])) ++from;
  return from;
}

bool hasAt(std::u16string_view line, std::size_t at, std::u16string_view text) {
  return line.substr(std::min(at, line.size())).starts_with(text);
}

// The end of a quoted string that starts at `open` (after its closing quote, or the line's end).
std::size_t stringEnd(std::u16string_view line, std::size_t open) {
  const char16_t quote = line[open];
  for (std::size_t i = open + 1; i < line.size(); ++i) {
    if (line[i] == u'~') {
      ++i;  // the escaped character, a quote included, belongs to the string
    } else if (line[i] == quote) {
      return i + 1;
    }
  }
  return line.size();
}

// Digits with an optional fraction and exponent: 12, 1.5, .5, 1e3, 2.5E-4.
std::size_t numberEnd(std::u16string_view line, std::size_t from) {
  std::size_t i = from;
  while (i < line.size() && isDigit(line[i])) ++i;
  if (i < line.size() && line[i] == u'.') {
    ++i;
    while (i < line.size() && isDigit(line[i])) ++i;
  }
  if (i < line.size() && (line[i] == u'e' || line[i] == u'E')) {
    std::size_t exponent = i + 1;
    if (exponent < line.size() && (line[exponent] == u'+' || line[exponent] == u'-')) ++exponent;
    if (exponent < line.size() && isDigit(line[exponent])) {
      i = exponent;
      while (i < line.size() && isDigit(line[i])) ++i;
    }
  }
  return i;
}

// After a name at [start, end): the end of "::" or "`control::" that makes the name the
// qualifier of an ancestor's script, or 0 when none follows.
std::size_t ancestorQualifierEnd(std::u16string_view line, std::size_t end) {
  if (hasAt(line, end, u"::")) return end + 2;
  if (end < line.size() && line[end] == u'`' && end + 1 < line.size() && startsIdentifier(line[end + 1])) {
    const std::size_t control = identifierEnd(line, end + 1);
    if (hasAt(line, control, u"::")) return control + 2;
  }
  return 0;
}

}  // namespace

bool isPowerScriptKeyword(std::u16string_view word) {
  if (word.empty() || word.size() > kLongestKeyword) return false;
  char lower[kLongestKeyword];
  for (std::size_t i = 0; i < word.size(); ++i) {
    char16_t c = word[i];
    if (c >= 0x80) return false;
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
    lower[i] = static_cast<char>(c);
  }
  return std::binary_search(std::begin(kKeywords), std::end(kKeywords), std::string_view(lower, word.size()));
}

void lexScriptLine(std::u16string_view line, bool& inBlockComment, std::vector<ScriptToken>& tokens) {
  auto add = [&tokens](std::size_t start, std::size_t end, ScriptTokenKind kind) {
    tokens.push_back({start, end - start, kind});
  };
  std::size_t i = 0;
  if (inBlockComment) {
    const std::size_t close = line.find(u"*/");
    if (close == std::u16string_view::npos) {
      if (!line.empty()) add(0, line.size(), ScriptTokenKind::Comment);
      return;
    }
    inBlockComment = false;
    add(0, close + 2, ScriptTokenKind::Comment);
    i = close + 2;
  }
  while (i < line.size()) {
    const char16_t c = line[i];
    if (c == u'/' && hasAt(line, i + 1, u"/")) {
      add(i, line.size(), ScriptTokenKind::Comment);
      return;
    }
    if (c == u'/' && hasAt(line, i + 1, u"*")) {
      const std::size_t close = line.find(u"*/", i + 2);
      if (close == std::u16string_view::npos) {
        inBlockComment = true;
        add(i, line.size(), ScriptTokenKind::Comment);
        return;
      }
      add(i, close + 2, ScriptTokenKind::Comment);
      i = close + 2;
    } else if (c == u'"' || c == u'\'') {
      const std::size_t end = stringEnd(line, i);
      add(i, end, ScriptTokenKind::String);
      i = end;
    } else if (startsIdentifier(c)) {
      const std::size_t end = identifierEnd(line, i);
      if (const std::size_t qualifier = ancestorQualifierEnd(line, end)) {
        add(i, qualifier, ScriptTokenKind::AncestorCall);
        i = qualifier;
        continue;
      }
      if (isPowerScriptKeyword(line.substr(i, end - i))) add(i, end, ScriptTokenKind::Keyword);
      i = end;
    } else if (isDigit(c) || (c == u'.' && i + 1 < line.size() && isDigit(line[i + 1]))) {
      std::size_t end = numberEnd(line, i);
      // Digits run on into a name ("1st") are not a number of their own.
      if (end < line.size() && continuesIdentifier(line[end]) && line[end] != u'-') {
        i = identifierEnd(line, end);
        continue;
      }
      add(i, end, ScriptTokenKind::Number);
      i = end;
    } else {
      ++i;
    }
  }
}

}  // namespace tavimor
