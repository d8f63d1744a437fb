#pragma once
// The text view of the Object Information window. It stands in for the Script pane's memo
// (TSecureMemo) until that memo is available to this window; this declaration is the only
// place that changes then.

#include <QPlainTextEdit>

namespace tavimor {

class ObjectInfoMemo : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;
};

}  // namespace tavimor
