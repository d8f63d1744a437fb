#pragma once
// A Script pane for the memo command tests: a pane of class "TwScript" whose script memo is
// a plain QPlainTextEdit (or a TestSecureMemo), with the row offset and class name the test
// sets. Like the real pane it switches the edit, search and Save As commands on while it
// exists.

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <string>

#include "panes/pane_base.h"
#include "platform/command_names.h"
#include "platform/ui_host.h"
#include "window/pane_host.h"
#include "window/script_memo.h"

namespace tavimor::testing {

// A memo of the Script pane's kind: Jump to Class reads its word, and it can refuse the clipboard.
class TestSecureMemo : public QPlainTextEdit, public SecureMemoFlag {
 public:
  bool Secure() const override { return secure; }
  bool secure = false;
};

class TestScriptPane : public TwSheet, public ScriptMemoPane {
 public:
  explicit TestScriptPane(PaneHost& window, QPlainTextEdit* memo = new TestSecureMemo)
      : TwSheet(window, "TwScript"), window_(window), memo_(memo) {
    memo_->setParent(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo_);
    enableCommands(true);
  }

  QPlainTextEdit* scriptMemo() const override { return memo_; }
  int16_t scriptRowOffset() const override { return rowOffset; }
  std::string scriptClassName() const override { return className; }

  int16_t rowOffset = 0;
  std::string className;

 protected:
  void closeEvent(QCloseEvent* event) override {
    TwSheet::closeEvent(event);
    if (event->isAccepted()) enableCommands(false);
  }

 private:
  void enableCommands(bool enable) {
    for (const char* name :
         {command::Undo1, command::Cut1, command::Copy1, command::Paste1, command::Clear1, command::SelectAll1,
          command::SaveAs1, command::SaveAs2, command::FindText1, command::ReplaceText1, command::GoToLine1}) {
      window_.uiHost().setCommandEnabled(name, enable);
    }
  }

  PaneHost& window_;
  QPlainTextEdit* memo_;
};

}  // namespace tavimor::testing
