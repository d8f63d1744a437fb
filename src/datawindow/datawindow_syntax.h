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

struct SyntaxValue {
  std::string text;  // a word as written or a string decoded; empty for a bare list
  bool quoted = false;
  bool hasList = false;  // a list follows the word (or stands alone)
  std::vector<SyntaxEntry> list;
  size_t begin = 0;  // the value's span in the text read
  size_t end = 0;
};

struct SyntaxEntry {
  std::string key;  // lower case; empty for a value without a key
  SyntaxValue value;

  // The value of the first entry of `list` whose key is `key` (lower case), or null.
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
