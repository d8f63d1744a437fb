#pragma once
// A QPlainTextEdit as the core's memo commands see it: the text as UTF-8 with "\n" between
// lines, positions as byte offsets into it (the document counts UTF-16 units).

#include <QString>
#include <string>

#include "browser/memo_text.h"

class QPlainTextEdit;

namespace tavimor {

class QtMemoText : public MemoText {
 public:
  explicit QtMemoText(QPlainTextEdit& memo) : memo_(memo) {}

  std::string text() const override;
  size_t selectionStart() const override;
  size_t selectionLength() const override;
  void select(size_t start, size_t length) override;
  void replaceSelection(const std::string& replacement) override;

 private:
  QString documentText() const;
  size_t byteOffset(int position) const;
  int position(size_t byteOffset) const;

  QPlainTextEdit& memo_;
};

}  // namespace tavimor
