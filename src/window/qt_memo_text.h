#pragma once
// A QPlainTextEdit as the core's memo commands see it: the text as UTF-8 with "\n" between
// lines, positions as byte offsets into it (the document counts UTF-16 units). Made for one
// command and dropped after it.

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

#include "browser/memo_text.h"

class QPlainTextEdit;

namespace tavimor {

class SecureMemoFlag;

// The multi-line text control that has the focus (in the active window), else null.
QPlainTextEdit* focusedMemoWidget();
// The memo's flag when it is of the Script pane's kind (TSecureMemo), else null.
const SecureMemoFlag* secureMemoFlag(const QPlainTextEdit* memo);

class QtMemoText : public MemoText {
 public:
  explicit QtMemoText(QPlainTextEdit& memo) : memo_(memo) {}

  std::string text() const override;
  size_t selectionStart() const override;
  size_t selectionLength() const override;
  void select(size_t start, size_t length) override;
  void replaceSelection(const std::string& replacement) override;

 private:
  // The document's text, read once and kept until this adapter changes it: nothing else
  // edits the memo while one command runs.
  const QString& documentText() const;
  const QByteArray& documentUtf8() const;
  size_t byteOffset(int position) const;
  int position(size_t byteOffset) const;

  QPlainTextEdit& memo_;
  mutable std::optional<QString> text_;
  mutable std::optional<QByteArray> utf8_;
};

// The focused memo as the core sees it, when it is of the Script pane's kind; else nothing.
std::optional<QtMemoText> focusedSecureMemoText();

}  // namespace tavimor
