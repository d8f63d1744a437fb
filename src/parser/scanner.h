#pragma once
// The lexical operations the parser cuts exported PowerBuilder source with: lines into
// tokens, declaration lists into items, items into words. A cursor is a view of the unread
// text; reading from it leaves the view on the unread remainder, which is always a suffix
// of the text it was on, so nothing is copied and nothing the source holds is cut except
// where the item and word limits say so.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui_host.h"

namespace tavimor {

// A set of characters as a lookup table.
class CharSet {
 public:
  constexpr explicit CharSet(std::string_view members) : table_{} {
    for (char c : members) table_[static_cast<unsigned char>(c)] = true;
  }
  constexpr bool contains(char c) const { return table_[static_cast<unsigned char>(c)]; }

 private:
  std::array<bool, 256> table_;
};

inline constexpr CharSet kItemBreaks{"\r\"'/,{[(&"};
inline constexpr CharSet kWordSeparators{" ;,=\r\n\t"};
inline constexpr CharSet kWordEnds{" ;(:=\r\n\t"};
inline constexpr CharSet kWhiteSpace{"\t\n\r "};

inline constexpr size_t kMaxItemChars = 2048;

// Number of leading characters of the text that belong to the set; 0 when every character
// of the text belongs to it (an all-separator text is then not skipped).
size_t SpanOf(std::string_view text, const CharSet& set);

// Position of the first character of the text that belongs to the set, or npos.
size_t ScanForAny(std::string_view text, const CharSet& set);

// Moves the cursor past TAB, LF, CR and space characters.
void SkipWhite(std::string_view& cursor);

// Splits one line (without its line end) at spaces. Returns the index of the last token
// stored (count minus one), or -1 and nothing stored when the line holds no space after its
// leading spaces. Only the space separates tokens; spaces at the end give a last, empty token.
int GetTokens(std::string_view line, std::vector<std::string>& tokens);

class TScanner {
 public:
  explicit TScanner(UiHost& host) : host_(host) {}

  // Shortens `piece` so that builtSoFar plus piece holds at most `limit` characters; when it
  // has to, shows "String Length too long" first.
  void CheckLength(std::string_view& piece, std::string_view builtSoFar, size_t limit);

  // The next item of a declaration list: the text up to the next comma, line end or comment
  // that is not inside quotes or brackets, "&" continuations joined, at most 2048 characters.
  // endOfStatement is set when the item ended the statement (line end, comment, end of text).
  std::string GetItemList(std::string_view& cursor, bool& endOfStatement);

  // The next word, whole; endOfLine is set when the word ended at a CR, at a comment or at
  // the end of the text.
  std::string GetToken(std::string_view& cursor, bool& endOfLine);

 protected:
  UiHost& host_;
};

}  // namespace tavimor
