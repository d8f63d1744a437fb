#pragma once
// The generic syntax of DataWindow source and of the painter's PBSELECT text: a sequence of
// entries, each a value or "key = value", where a value is a word, a quoted string (tilde
// escapes decoded), a parenthesized list of entries, or a word with such a list
// ("table(...)", "char(10)"). Commas and semicolons only separate.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datawindow/datawindow_model.h"

namespace tavimor {

struct SyntaxEntry;

// A value refers to the text read, which must outlive it; a string is decoded only when
// its text is asked for, since most values of a source are never looked at.
struct SyntaxValue {
  std::string_view raw;  // a word as written, a string's characters between its quotes; empty for a bare list
  bool quoted = false;
  bool hasList = false;  // a list follows the word (or stands alone)
  std::vector<SyntaxEntry> list;
  size_t begin = 0;  // the value's span in the text read
  size_t end = 0;

  // The word as written, or the string with its tilde escapes decoded.
  std::string text() const;
  // Whether it is the word `lower` (a lower-case word), letter case ignored.
  bool isWord(std::string_view lower) const;
};

struct SyntaxEntry {
  std::string_view key;  // as written; empty for a value without a key
  SyntaxValue value;

  // Whether the key is `lower` (a lower-case name), letter case ignored.
  bool hasKey(std::string_view lower) const;

  // The value of the first entry of `list` whose key is `key` (lower case, letter case
  // ignored), or null.
  static const SyntaxValue* find(const std::vector<SyntaxEntry>& list, std::string_view key);
  // The text of that value, empty when there is none.
  static std::string text(const std::vector<SyntaxEntry>& list, std::string_view key);
};

struct SyntaxReadResult {
  std::vector<SyntaxEntry> entries;  // with an error: the entries read completely before it
  std::optional<DataWindowReadError> error;
};

// Reads the entries of text[start...]; a fault names its line and column, counted from
// firstLine at start. Time and memory are linear in the text; lists nest at most 200 deep.
SyntaxReadResult readSyntax(std::string_view text, size_t start = 0, int firstLine = 1);

}  // namespace tavimor
