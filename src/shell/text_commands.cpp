#include "shell/text_commands.h"

#include <QApplication>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <optional>

#include "browser/go_to_line.h"
#include "browser/memo_commands.h"
#include "browser/step_dispatcher.h"
#include "panes/pane_base.h"
#include "platform/command_names.h"
#include "shell/goto_dialog.h"
#include "shell/main_commands.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/text_search_dialog.h"
#include "window/qt_memo_text.h"
#include "window/script_memo.h"

namespace tavimor {

namespace {

bool refusesClipboard(const QPlainTextEdit& memo) {
  const SecureMemoFlag* flag = secureMemoFlag(&memo);
  return flag && flag->Secure();
}

QString runSaveDialog(QWidget* owner, const SaveDialogRequest& request) {
  QFileDialog dialog(owner, request.title, request.directory, request.filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(request.defaultSuffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().front();
}

}  // namespace

TextCommands::TextCommands(TMainForm& window) : QObject(&window), window_(window) {
  FindDialog1 = new TextSearchDialog(TextSearchDialog::Kind::Find, &window);
  ReplaceDialog1 = new TextSearchDialog(TextSearchDialog::Kind::Replace, &window);
  connect(FindDialog1, &TextSearchDialog::findNext, this, [this] { findNext(*FindDialog1); });
  connect(ReplaceDialog1, &TextSearchDialog::findNext, this, [this] { findNext(*ReplaceDialog1); });
  connect(ReplaceDialog1, &TextSearchDialog::replace, this, &TextCommands::replace);
  saveFileName_ = [&window](const SaveDialogRequest& request) { return runSaveDialog(&window, request); };
}

void TextCommands::implement(CommandSet& commands) {
  commands.implement(command::Undo1, [this] { Undo1Click(); });
  commands.implement(command::Cut1, [this] { Cut1Click(); });
  commands.implement(command::Copy1, [this] { Copy1Click(); });
  commands.implement(command::Paste1, [this] { Paste1Click(); });
  commands.implement(command::Clear1, [this] { Clear1Click(); });
  commands.implement(command::SelectAll1, [this] { SelectAll1Click(); });
  commands.implement(command::JumptoClass2, [this] { JumptoClass2Click(); });
  commands.implement(command::SaveAs1, [this] { SaveAs1Click(); });
  commands.implement(command::SaveAs2, [this] { SaveAs1Click(); });
  commands.implement(command::FindText1, [this] { FindText1Click(); });
  commands.implement(command::ReplaceText1, [this] { ReplaceText1Click(); });
  commands.implement(command::GoToLine1, [this] { GoToLine1Click(); });
}

// ---------------------------------------------------------------- edit commands

void TextCommands::Undo1Click() {
  if (QPlainTextEdit* memo = focusedMemoWidget()) memo->undo();
}

void TextCommands::Cut1Click() {
  QPlainTextEdit* memo = focusedMemoWidget();
  if (memo && !refusesClipboard(*memo)) memo->cut();
}

void TextCommands::Copy1Click() {
  QPlainTextEdit* memo = focusedMemoWidget();
  if (memo && !refusesClipboard(*memo)) memo->copy();
}

void TextCommands::Paste1Click() {
  if (QPlainTextEdit* memo = focusedMemoWidget()) memo->paste();
}

void TextCommands::Clear1Click() {
  QPlainTextEdit* memo = focusedMemoWidget();
  if (!memo) return;
  QtMemoText text(*memo);
  window_.guarded([&text] { ClearMemo(text); });
}

void TextCommands::SelectAll1Click() {
  if (QPlainTextEdit* memo = focusedMemoWidget()) memo->selectAll();
}

// ---------------------------------------------------------------- Jump to Class, Save As

void TextCommands::JumptoClass2Click() {
  std::optional<QtMemoText> memo = focusedSecureMemoText();
  const ScriptMemoPane* script = window_.scriptMemoPane();
  const std::string className = script ? script->scriptClassName() : std::string();
  window_.guarded(
      [&] { window_.dispatcher().jumpToClassCommand(memo ? &*memo : nullptr, script ? &className : nullptr); });
}

void TextCommands::SaveAs1Click() {
  if (!window_.scriptMemo()) return;
  std::string directory;
  window_.guarded([&] { directory = saveAsDirectory(window_.controller()); });
  const QString path =
      saveFileName_({QStringLiteral("Save Script Pane Contents As"), QStringLiteral("Script file (*.scr)"),
                     QStringLiteral("scr"), toQString(directory)});
  // Asked again: the pane may have gone while the dialog was open.
  QPlainTextEdit* memo = window_.scriptMemo();
  if (path.isEmpty() || !memo) return;
  const std::string text = QtMemoText(*memo).text();
  window_.guarded([&] { SaveScriptAs(window_, fromQString(path), text); });
}

// ---------------------------------------------------------------- Find, Replace, GoTo Line

void TextCommands::giveScriptMemoTheFocus(QPlainTextEdit& memo) {
  memo.setFocus();
  if (auto* pane = dynamic_cast<TwSheet*>(window_.scriptMemoPane())) window_.bringPaneToFront(*pane);
}

void TextCommands::FindText1Click() {
  QPlainTextEdit* memo = window_.scriptMemo();
  if (!memo) return;
  giveScriptMemoTheFocus(*memo);
  search_.SearchFoundOnce = false;
  FindDialog1->open(toQString(search_.LastFindText), QString());
}

void TextCommands::ReplaceText1Click() {
  if (!window_.scriptMemo()) return;
  search_.SearchFoundOnce = false;
  ReplaceDialog1->open(toQString(search_.LastFindText), toQString(search_.LastReplaceText));
}

void TextCommands::findNext(TextSearchDialog& dialog) {
  QPlainTextEdit* memo = window_.scriptMemo();
  if (!memo) return;
  QtMemoText text(*memo);
  window_.guarded([&] { FindDialog1Find(search_, window_, text, dialog.state()); });
}

void TextCommands::replace(bool replaceAll) {
  QPlainTextEdit* memo = window_.scriptMemo();
  if (!memo) return;
  QtMemoText text(*memo);
  window_.guarded([&] { ReplaceDialog1Replace(search_, window_, text, ReplaceDialog1->state(), replaceAll); });
}

void TextCommands::GoToLine1Click() {
  if (!window_.scriptMemo()) return;
  TwGoTo dialog(&window_, window_);
  if (dialog.exec() != QDialog::Accepted) return;
  // Asked again: the pane may have gone while the dialog was open.
  const ScriptMemoPane* script = window_.scriptMemoPane();
  QPlainTextEdit* memo = script ? script->scriptMemo() : nullptr;
  if (!memo) return;
  giveScriptMemoTheFocus(*memo);
  QtMemoText text(*memo);
  window_.guarded([&] { GoToLine(window_, text, dialog.GoToLineNumber, script->scriptRowOffset()); });
}

}  // namespace tavimor
