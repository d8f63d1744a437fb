#pragma once
// TwScript: the Script pane. A header memo (Memo2, navy) says what is shown; the script memo
// (Memo1) below shows its text, coloured as PowerScript unless the SyntaxHighlight setting
// is off. A 4-pixel bar between them shares the height. The content comes from the core
// (browser/script_view.h); the pane reports the caret as row:column in status cell 0, and
// switches the main window's edit, search and Save As commands on while it exists.

#include <QSplitter>
#include <cstdint>
#include <string>

#include "browser/pane_views.h"
#include "panes/pane_base.h"
#include "panes/secure_memo.h"
#include "window/script_memo.h"

namespace tavimor {

class PowerScriptHighlighter;

class TwScript : public TwSheet, public ScriptPaneView, public ScriptMemoPane {
  Q_OBJECT

 public:
  // What the main window's memo commands work on.
  QPlainTextEdit* scriptMemo() const override;
  int16_t scriptRowOffset() const override { return RowOffset; }
  std::string scriptClassName() const override { return ScriptClassName; }

  // Creates the pane (caption "Script") and enables the eleven edit, search and Save As
  // commands; closing it disables them again.
  explicit TwScript(PaneHost& host);
  ~TwScript() override;

  // The declaration and script of the entity; none empties both memos.
  void ShowScript(TpRoot* object) override;
  // The Script report: the two memos' texts as they stand, with the title and library
  // ShowScript set.
  void PrintPane() override;
  void selectScriptText(int line, int column, int length) override;

  // Colours the script memo as PowerScript, or stops colouring it.
  void setSyntaxHighlight(bool on);
  bool syntaxHighlight() const { return Highlighter != nullptr; }

  TSecureMemo* Memo1 = nullptr;  // the script
  TSecureMemo* Memo2 = nullptr;  // the header
  QSplitter* Panel1 = nullptr;   // holds both memos; its handle is the split bar
  std::string ScriptClassName;
  int16_t HeaderLines = 0;
  int16_t RowOffset = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void enableEditCommands(bool enable);
  void setTabStops();
  void sizeHeaderMemo();
  void reportCaret();

  PowerScriptHighlighter* Highlighter = nullptr;  // owned by the script memo's document
};

}  // namespace tavimor
