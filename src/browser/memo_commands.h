#pragma once
// What the main window's commands on a memo decide: Clear, the word Jump to Class picks, and
// the file Save As writes.

#include <string>
#include <string_view>

#include "browser/memo_text.h"

namespace tavimor {

class TController;
class UiHost;

// Clear: with nothing selected, the one character after the caret is selected first (at the
// end of the text there is none, and nothing is deleted); then the selection is deleted.
void ClearMemo(MemoText& memo);

// The word around the caret: the selected text, its first 60 characters, when there is one.
// Otherwise, on the caret's line, the run of non-delimiters (delimiters: space, tab . : , ( ) ;
// CR LF) that holds the character before the caret, so a delimiter just before the caret
// is the word by itself; with the caret at the line's start, the word that begins the line.
// The whole line counts, however far the caret stands from its start.
std::string WordAtCaret(const MemoText& memo);

// The file's text for Save As: every line of the memo ended by CR LF. A text that ends with
// a line break has no empty line after it.
std::string scriptFileText(std::string_view memoText);

// Save As: writes the memo's lines to `path` (replacing the file whole). A refused or
// failed write says why ("Unable to save the script to PATH: REASON.", "Save As Failed")
// and leaves an old file as it was. True when the file was written.
bool SaveScriptAs(UiHost& host, const std::string& path, std::string_view memoText);

// Where the Save As dialog starts: the local directory of the selected class's library
// (CurrentLibraryPath); empty when no class is selected.
std::string saveAsDirectory(const TController& controller);

}  // namespace tavimor
