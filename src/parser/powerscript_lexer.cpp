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

constexpr std::uint32_t kHashStart = 2166136261u;  // FNV-1a

constexpr std::uint32_t hashStep(std::uint32_t hash, std::uint32_t lowerValue) {
  return (hash ^ lowerValue) * 16777619u;
}

constexpr std::uint32_t keywordHash(std::string_view lower) {
  std::uint32_t hash = kHashStart;
  for (char c : lower) hash = hashStep(hash, static_cast<unsigned char>(c));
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

// What a character can be in a line: its part in a name, a digit, the start of a token
// (a name, a number, a string, a comment). Letters of other scripts (a Greek or Cyrillic
// name), every character from 0x80 up, count as letters.
enum CharClass : std::uint8_t { kOther = 0, kStartsName = 1, kInName = 2, kDigit = 4, kStartsToken = 8 };

constexpr std::array<std::uint8_t, 256> charClasses() {
  std::array<std::uint8_t, 256> classes{};
  for (int c = 'a'; c <= 'z'; ++c) classes[c] = kStartsName | kInName | kStartsToken;
  for (int c = 'A'; c <= 'Z'; ++c) classes[c] = kStartsName | kInName | kStartsToken;
  for (int c = 0x80; c <= 0xFF; ++c) classes[c] = kStartsName | kInName | kStartsToken;
  classes['_'] = kStartsName | kInName | kStartsToken;
  for (int c = '0'; c <= '9'; ++c) classes[c] = kInName | kDigit | kStartsToken;
  for (char c : {'-', '$', '#', '%'}) classes[static_cast<unsigned char>(c)] = kInName;
  for (char c : {'/', '"', '\'', '.'}) classes[static_cast<unsigned char>(c)] = kStartsToken;
  return classes;
}

constexpr std::array<std::uint8_t, 256> kCharClasses = charClasses();

// A line is read in UTF-16 units or in bytes; either way a character is its unsigned value.
template <typename Char>
std::uint32_t valueOf(Char c) {
  return static_cast<std::make_unsigned_t<Char>>(c);
}

template <typename Char>
std::uint8_t classOf(Char c) {
  const std::uint32_t value = valueOf(c);
  return value < kCharClasses.size() ? kCharClasses[value] : kCharClasses[0xFF];
}

template <typename Char>
bool isDigit(Char c) {
  return (classOf(c) & kDigit) != 0;
}

template <typename Char>
bool startsIdentifier(Char c) {
  return (classOf(c) & kStartsName) != 0;
}
template <typename Char>
bool continuesIdentifier(Char c) {
  return (classOf(c) & kInName) != 0;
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

// The character's value with an ASCII capital made small.
template <typename Char>
std::uint32_t lowerValue(Char c) {
  const std::uint32_t value = valueOf(c);
  return value - 'A' < 26 ? value + 32 : value;
}

// Whether the word, whose letters hashed as keywordHash() hashes them in lower case make
// `hash`, is a reserved word.
template <typename Char>
bool isKeyword(std::basic_string_view<Char> word, std::uint32_t hash) {
  if (word.empty() || word.size() > kLongestKeyword) return false;
  for (std::size_t slot = hash % kKeywordSlots; !kKeywordTable[slot].empty(); slot = (slot + 1) % kKeywordSlots) {
    const std::string_view keyword = kKeywordTable[slot];
    if (keyword.size() != word.size()) continue;
    std::size_t i = 0;
    while (i < word.size() && lowerValue(word[i]) == static_cast<unsigned char>(keyword[i])) ++i;
    if (i == word.size()) return true;
  }
  return false;
}

template <typename Char>
bool isKeyword(std::basic_string_view<Char> word) {
  std::uint32_t hash = kHashStart;
  for (Char c : word) hash = hashStep(hash, lowerValue(c));
  return isKeyword(word, hash);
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
    if ((classOf(c) & kStartsToken) == 0) {  // blanks and punctuation between tokens
      ++i;
      continue;
    }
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
      // The name's end and the hash of its letters that finds a reserved word, in one pass.
      std::size_t end = i;
      std::uint32_t hash = kHashStart;
      for (; end < line.size() && continuesIdentifier(line[end]); ++end) hash = hashStep(hash, lowerValue(line[end]));
      if (const std::size_t qualifier = ancestorQualifierEnd(line, end)) {
        add(i, qualifier, ScriptTokenKind::AncestorCall);
        i = qualifier;
        continue;
      }
      if (isKeyword(line.substr(i, end - i), hash))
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
