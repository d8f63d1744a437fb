#include "browser/text_search.h"

#include <algorithm>

#include "platform/text/utf.h"
#include "platform/ui_host.h"

namespace tavimor {
namespace {

constexpr size_t kRememberedTextChars = 255;

char foldAsciiLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

size_t findForward(std::string_view text, std::string_view pattern, size_t from, bool matchCase) {
  if (pattern.empty() || from > text.size()) return std::string_view::npos;
  if (matchCase) return text.find(pattern, from);
  const auto found =
      std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), pattern.begin(), pattern.end(),
                  [](char a, char b) { return foldAsciiLetter(a) == foldAsciiLetter(b); });
  return found == text.end() ? std::string_view::npos : static_cast<size_t>(found - text.begin());
}

bool FindDialog1Find(TextSearchState& state, UiHost& host, MemoText& memo, const SearchDialogState& dialog) {
  state.LastFindText = cutToChars(dialog.findText, kRememberedTextChars);
  const std::string text = memo.text();
  const size_t found =
      findForward(text, dialog.findText, memo.selectionStart() + memo.selectionLength(), dialog.matchCase);
  if (found != std::string_view::npos) {
    state.SearchFoundOnce = true;
    memo.select(found, dialog.findText.size());
    return true;
  }
  host.beep();
  host.messageBox(state.SearchFoundOnce ? "Text search complete." : "Text not found.", "Information", MsgButtons::Ok,
                  MsgIcon::Information, MsgAnswer::Ok);
  return false;
}

void ReplaceDialog1Replace(TextSearchState& state, UiHost& host, MemoText& memo, const SearchDialogState& dialog,
                           bool replaceAll) {
  do {
    if (dialog.findText.empty()) return;
    if (selectedText(memo) != dialog.findText && !FindDialog1Find(state, host, memo, dialog)) return;
    state.LastFindText = cutToChars(dialog.findText, kRememberedTextChars);
    memo.replaceSelection(dialog.replaceText);
    state.LastReplaceText = cutToChars(dialog.replaceText, kRememberedTextChars);
    // A replaced selection was a match, whoever found it.
    state.SearchFoundOnce = true;
  } while (replaceAll);
}

}  // namespace tavimor
