#pragma once
// TSecureMemo: the memo of the Script pane (and of the Object Information window). It knows
// the row and column of its caret, can refuse to give its text away (Secure), and can take
// another memo along when it scrolls sideways.

#include <QPlainTextEdit>
#include <QPointer>
#include <cstdint>

#include "window/script_memo.h"

namespace tavimor {

class TSecureMemo : public QPlainTextEdit, public SecureMemoFlag {
  Q_OBJECT

 public:
  explicit TSecureMemo(QWidget* parent = nullptr);

  // While Secure, cut and copy do nothing and leave the clipboard as it was; paste still
  // works. Nothing reaches the primary selection either, and a drag out of the memo
  // carries nothing.
  bool Secure() const override { return secure_; }
  void setSecure(bool secure) { secure_ = secure; }

  // The line (from 0) of the selection's start, where the caret stands.
  int Row() const;
  // Keeps the column, moves to the start of line `row`, then writes Col with the kept column.
  void setRow(int row);
  // The caret's offset from the start of its line.
  int Col() const;
  // Moves the caret within its line, to the line's end at the most; fires OnPosChange.
  void setCol(int column);
  // Column in the low 16 bits, row in the high 16 bits.
  int32_t Posn() const;
  // Moves the caret to the start of the row plus the column, which may run past the line's
  // end into the next lines; fires OnPosChange.
  void setPosn(int32_t position);

  // Every sideways scroll of this memo is passed to `memo` first.
  void setHScrollDependent(QPlainTextEdit* memo);
  QPlainTextEdit* HScrollDependent() const { return dependent_; }

  // The edit commands: as QPlainTextEdit's, but refused while Secure.
  void cut();
  void copy();

 signals:
  void OnPosChange();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  void moveCaret(int position);

  bool secure_ = false;
  QPointer<QPlainTextEdit> dependent_;
  QMetaObject::Connection dependentScroll_;
};

}  // namespace tavimor
