#pragma once
// The main window's commands on memos: the edit commands on the memo that has the focus,
// Jump to Class from the pane pop-up, and Save As, Find, Replace and GoTo Line on the Script
// pane's script memo. What they do to the text is decided by the core (browser/memo_commands.h,
// browser/text_search.h, browser/go_to_line.h); this side finds the memos, runs the dialogs
// and draws nothing itself.

#include <QObject>
#include <QString>
#include <functional>

#include "browser/text_search.h"

class QPlainTextEdit;

namespace tavimor {

class CommandSet;
class TMainForm;
class TextSearchDialog;

// What the Save As dialog is asked for.
struct SaveDialogRequest {
  QString title;
  QString filter;
  QString defaultSuffix;
  QString directory;
};

class TextCommands : public QObject {
  Q_OBJECT

 public:
  explicit TextCommands(TMainForm& window);

  // Installs the handlers of the edit, search, GoTo Line, Save As and Jump to Class commands.
  void implement(CommandSet& commands);

  // Runs the save dialog: the file chosen, or empty when it was cancelled. The system's
  // dialog by default (it asks before overwriting); tests answer without one.
  using SaveFileNameFunction = std::function<QString(const SaveDialogRequest&)>;
  void setSaveFileNameFunction(SaveFileNameFunction function) { saveFileName_ = std::move(function); }

  void Undo1Click();
  void Cut1Click();
  void Copy1Click();
  void Paste1Click();
  void Clear1Click();
  void SelectAll1Click();
  void JumptoClass2Click();
  void SaveAs1Click();
  void FindText1Click();
  void ReplaceText1Click();
  void GoToLine1Click();

  TextSearchDialog* findDialog() const { return FindDialog1; }
  TextSearchDialog* replaceDialog() const { return ReplaceDialog1; }
  const TextSearchState& searchState() const { return search_; }

 private:
  // Find Next of either dialog, and Replace or Replace All of the replace dialog.
  void findNext(TextSearchDialog& dialog);
  void replace(bool replaceAll);
  void giveScriptMemoTheFocus(QPlainTextEdit& memo);

  TMainForm& window_;
  TextSearchState search_;
  TextSearchDialog* FindDialog1 = nullptr;
  TextSearchDialog* ReplaceDialog1 = nullptr;
  SaveFileNameFunction saveFileName_;
};

}  // namespace tavimor
