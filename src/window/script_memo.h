#pragma once
// What the main window's memo commands need of a memo and of the Script pane. A memo of the
// Script pane's kind (TSecureMemo) implements SecureMemoFlag; the Script pane implements
// ScriptMemoPane. The main window finds both with dynamic_cast, so the commands work on any
// QPlainTextEdit-based memo and name no pane class.

#include <cstdint>
#include <string>

class QPlainTextEdit;

namespace tavimor {

class SecureMemoFlag {
 public:
  virtual ~SecureMemoFlag() = default;
  // While true, cut and copy leave the clipboard as it was.
  virtual bool Secure() const = 0;
};

class ScriptMemoPane {
 public:
  virtual ~ScriptMemoPane() = default;
  // The script memo (Memo1), on which Find, Replace, GoTo Line and Save As work.
  virtual QPlainTextEdit* scriptMemo() const = 0;
  // RowOffset: 1 when the memo's first line is the ancestor call of the event shown, else 0.
  virtual int16_t scriptRowOffset() const = 0;
  // ScriptClassName: the class of the entity shown, empty when nothing is shown.
  virtual std::string scriptClassName() const = 0;
};

}  // namespace tavimor
