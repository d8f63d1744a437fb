#pragma once
// Find and Replace in a memo: forward only, from just after the selection, never wrapping
// to the start. Without match case only the letters A to Z fold to a to z; every other
// character matches only itself. Texts of any length are searched.

#include <cstddef>
#include <string>
#include <string_view>

#include "browser/memo_text.h"

namespace tavimor {

class UiHost;

// The main window's search state.
struct TextSearchState {
  std::string LastFindText;      // the text searched for last, at most 255 characters
  std::string LastReplaceText;   // the replacement used last, at most 255 characters
  bool SearchFoundOnce = false;  // a match since the dialog was opened by its command
};

// What the dialog that raised the search holds.
struct SearchDialogState {
  std::string findText;
  std::string replaceText;
  bool matchCase = false;
};

// The byte position of the first occurrence of `pattern` in `text` at or after `from`, or
// npos. An empty pattern is found nowhere.
size_t findForward(std::string_view text, std::string_view pattern, size_t from, bool matchCase);

// Find Next of either dialog: selects the next match after the selection and scrolls it into
// view; when there is none, beeps and says "Text search complete." (after an earlier match)
// or "Text not found.", and the selection stays. True when found.
bool FindDialog1Find(TextSearchState& state, UiHost& host, MemoText& memo, const SearchDialogState& dialog);

// Replace and Replace All of the replace dialog. The selection is replaced only when it is
// the find text exactly (letter case counts) or the search has just selected it; otherwise
// the search moves on to the next match first, and when there is none nothing is replaced.
// Replace All goes on from after each replacement until no match is left.
void ReplaceDialog1Replace(TextSearchState& state, UiHost& host, MemoText& memo, const SearchDialogState& dialog,
                           bool replaceAll);

}  // namespace tavimor
