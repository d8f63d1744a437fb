#include "parser/powerscript_lexer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <type_traits>

namespace tavimor {
namespace {

// The reserved words, in lower case.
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

// The words are found through a hash of their lower-case letters in a table of open
// addressing of at least twice their number of slots, so that a lookup costs one
// pass over the word and rarely more than one comparison.
constexpr std::size_t kKeywordSlots = 256;
static_assert(std::size(kKeywords) * 2 <= kKeywordSlots);

constexpr std::uint32_t keywordHash(std::string_view lower) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (char c : lower) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

constexpr std::array<std::string_view, kKeywordSlots> keywordTable() {
  std::array<std::string_view, kKeywordSlots> slots{};
  for (std::string_view word : kKeywords) {
    std::size_t slot = keywordHash(word) % kKeywordSlots;
    while (!slots[slot].empty()) slot = (slot + 1) % kKeywordSlots;
    slots[slot] = word;
  }
  return slots;
}

constexpr std::array<std::string_view, kKeywordSlots> kKeywordTable = keywordTable();

// What an ASCII character can be in a line: its part in a name, a digit.
enum CharClass : std::uint8_t { kOther = 0, kStartsName = 1, kInName = 2, kDigit = 4 };

constexpr std::array<std::uint8_t, 128> charClasses() {
  std::array<std::uint8_t, 128> classes{};
  for (int c = 'a'; c <= 'z'; ++c) classes[c] = kStartsName | kInName;
  for (int c = 'A'; c <= 'Z'; ++c) classes[c] = kStartsName | kInName;
  classes['_'] = kStartsName | kInName;
  for (int c = '0'; c <= '9'; ++c) classes[c] = kInName | kDigit;
  for (char c : {'-', '$', '#', '%'}) classes[static_cast<unsigned char>(c)] = kInName;
  return classes;
}

constexpr std::array<std::uint8_t, 128> kCharClasses = charClasses();

// A line is read in UTF-16 units or in bytes; either way a character is its unsigned value.
template <typename Char>
std::uint32_t valueOf(Char c) {
  return static_cast<std::make_unsigned_t<Char>>(c);
}

template <typename Char>
bool hasClass(Char c, std::uint8_t charClass) {
  const std::uint32_t value = valueOf(c);
  return value < 0x80 && (kCharClasses[value] & charClass) != 0;
}

template <typename Char>
bool isDigit(Char c) {
  return hasClass(c, kDigit);
}

// Letters of other scripts (a Greek or Cyrillic name) count as letters.
template <typename Char>
bool startsIdentifier(Char c) {
  return valueOf(c) >= 0x80 || hasClass(c, kStartsName);
}
template <typename Char>
bool continuesIdentifier(Char c) {
  return valueOf(c) >= 0x80 || hasClass(c, kInName);
}

template <typename Char>
std::size_t identifierEnd(std::basic_string_view<Char> line, std::size_t from) {
  while (from < line.size() && continuesIdentifier(line[from])) ++from;
  return from;
}

// Whether the ASCII text stands in the line at `at`.
template <typename Char>
bool hasAt(std::basic_string_view<Char> line, std::size_t at, std::string_view text) {
  if (at > line.size() || line.size() - at < text.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (valueOf(line[at + i]) != static_cast<unsigned char>(text[i])) return false;
  return true;
}

// Where the ASCII text first stands in the line from `from`, or npos.
template <typename Char>
std::size_t findText(std::basic_string_view<Char> line, std::string_view text, std::size_t from) {
  for (std::size_t at = from; at < line.size(); ++at)
    if (hasAt(line, at, text)) return at;
  return std::basic_string_view<Char>::npos;
}

// The end of a quoted string that starts at `open` (after its closing quote, or the line's end).
template <typename Char>
std::size_t stringEnd(std::basic_string_view<Char> line, std::size_t open) {
  const Char quote = line[open];
  for (std::size_t i = open + 1; i < line.size(); ++i) {
    if (line[i] == '~') {
      ++i;  // the escaped character, a quote included, belongs to the string
    } else if (line[i] == quote) {
      return i + 1;
    }
  }
  return line.size();
}

// Digits with an optional fraction and exponent: 12, 1.5, .5, 1e3, 2.5E-4.
template <typename Char>
std::size_t numberEnd(std::basic_string_view<Char> line, std::size_t from) {
  std::size_t i = from;
  while (i < line.size() && isDigit(line[i])) ++i;
  if (i < line.size() && line[i] == '.') {
    ++i;
    while (i < line.size() && isDigit(line[i])) ++i;
  }
  if (i < line.size() && (line[i] == 'e' || line[i] == 'E')) {
    std::size_t exponent = i + 1;
    if (exponent < line.size() && (line[exponent] == '+' || line[exponent] == '-')) ++exponent;
    if (exponent < line.size() && isDigit(line[exponent])) {
      i = exponent;
      while (i < line.size() && isDigit(line[i])) ++i;
    }
  }
  return i;
}

// After a name at [start, end): the end of "::" or "`control::" that makes the name the
// qualifier of an ancestor's script, or 0 when none follows.
template <typename Char>
std::size_t ancestorQualifierEnd(std::basic_string_view<Char> line, std::size_t end) {
  if (hasAt(line, end, "::")) return end + 2;
  if (end < line.size() && line[end] == '`' && end + 1 < line.size() && startsIdentifier(line[end + 1])) {
    const std::size_t control = identifierEnd(line, end + 1);
    if (hasAt(line, control, "::")) return control + 2;
  }
  return 0;
}

template <typename Char>
bool isKeyword(std::basic_string_view<Char> word) {
  if (word.empty() || word.size() > kLongestKeyword) return false;
  char lower[kLongestKeyword];
  std::uint32_t hash = 2166136261u;  // keywordHash() of the lower case, as it is made
  for (std::size_t i = 0; i < word.size(); ++i) {
    std::uint32_t c = valueOf(word[i]);
    if (c >= 0x80) return false;
    if (c >= 'A' && c <= 'Z') c += 32;
    lower[i] = static_cast<char>(c);
    hash = (hash ^ c) * 16777619u;
  }
  const std::string_view lowered(lower, word.size());
  for (std::size_t slot = hash % kKeywordSlots; !kKeywordTable[slot].empty(); slot = (slot + 1) % kKeywordSlots) {
    if (kKeywordTable[slot] == lowered) return true;
  }
  return false;
}

template <typename Char>
void lexLine(std::basic_string_view<Char> line, bool& inBlockComment, std::vector<ScriptToken>& tokens,
             bool withIdentifiers) {
  auto add = [&tokens](std::size_t start, std::size_t end, ScriptTokenKind kind) {
    tokens.push_back({start, end - start, kind});
  };
  std::size_t i = 0;
  if (inBlockComment) {
    const std::size_t close = findText(line, "*/", 0);
    if (close == std::basic_string_view<Char>::npos) {
      if (!line.empty()) add(0, line.size(), ScriptTokenKind::Comment);
      return;
    }
    inBlockComment = false;
    add(0, close + 2, ScriptTokenKind::Comment);
    i = close + 2;
  }
  while (i < line.size()) {
    const Char c = line[i];
    if (c == '/' && hasAt(line, i + 1, "/")) {
      add(i, line.size(), ScriptTokenKind::Comment);
      return;
    }
    if (c == '/' && hasAt(line, i + 1, "*")) {
      const std::size_t close = findText(line, "*/", i + 2);
      if (close == std::basic_string_view<Char>::npos) {
        inBlockComment = true;
        add(i, line.size(), ScriptTokenKind::Comment);
        return;
      }
      add(i, close + 2, ScriptTokenKind::Comment);
      i = close + 2;
    } else if (c == '"' || c == '\'') {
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
      if (isKeyword(line.substr(i, end - i)))
        add(i, end, ScriptTokenKind::Keyword);
      else if (withIdentifiers)
        add(i, end, ScriptTokenKind::Identifier);
      i = end;
    } else if (isDigit(c) || (c == '.' && i + 1 < line.size() && isDigit(line[i + 1]))) {
      std::size_t end = numberEnd(line, i);
      // Digits run on into a name ("1st") are not a number of their own.
      if (end < line.size() && continuesIdentifier(line[end]) && line[end] != '-') {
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

}  // namespace

bool isPowerScriptKeyword(std::u16string_view word) { return isKeyword(word); }

void lexScriptLine(std::u16string_view line, bool& inBlockComment, std::vector<ScriptToken>& tokens,
                   bool withIdentifiers) {
  lexLine(line, inBlockComment, tokens, withIdentifiers);
}

void lexScriptLine(std::string_view line, bool& inBlockComment, std::vector<ScriptToken>& tokens,
                   bool withIdentifiers) {
  lexLine(line, inBlockComment, tokens, withIdentifiers);
}

}  // namespace tavimor
