#include "panes/secure_memo.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

namespace tavimor {

TSecureMemo::TSecureMemo(QWidget* parent) : QPlainTextEdit(parent) {}

int TSecureMemo::Row() const { return document()->findBlock(textCursor().selectionStart()).blockNumber(); }

int TSecureMemo::Col() const {
  const int start = textCursor().selectionStart();
  return start - document()->findBlock(start).position();
}

int32_t TSecureMemo::Posn() const { return static_cast<int32_t>((Row() << 16) | (Col() & 0xFFFF)); }

void TSecureMemo::moveCaret(int position) {
  QTextCursor cursor = textCursor();
  cursor.setPosition(std::clamp(position, 0, std::max(0, document()->characterCount() - 1)));
  setTextCursor(cursor);
}

void TSecureMemo::setRow(int row) {
  const int column = Col();
  const QTextBlock line = document()->findBlockByNumber(std::clamp(row, 0, document()->blockCount() - 1));
  moveCaret(line.position());
  setCol(column);
}

void TSecureMemo::setCol(int column) {
  const QTextBlock line = document()->findBlock(textCursor().selectionStart());
  const int length = line.length() - 1;  // without the line's end
  moveCaret(line.position() + std::clamp(column, 0, std::max(0, length)));
  emit OnPosChange();
}

void TSecureMemo::setPosn(int32_t position) {
  const int row = static_cast<int>((static_cast<uint32_t>(position) >> 16) & 0xFFFF);
  const int column = position & 0xFFFF;
  const QTextBlock line = document()->findBlockByNumber(std::min(row, document()->blockCount() - 1));
  moveCaret(line.position() + column);
  emit OnPosChange();
}

void TSecureMemo::setHScrollDependent(QPlainTextEdit* memo) {
  if (dependentScroll_) disconnect(dependentScroll_);
  dependentScroll_ = {};
  dependent_ = memo;
  if (!memo) return;
  dependentScroll_ = connect(horizontalScrollBar(), &QScrollBar::valueChanged, memo,
                             [memo](int value) { memo->horizontalScrollBar()->setValue(value); });
}

void TSecureMemo::cut() {
  if (!secure_) QPlainTextEdit::cut();
}

void TSecureMemo::copy() {
  if (!secure_) QPlainTextEdit::copy();
}

void TSecureMemo::keyPressEvent(QKeyEvent* event) {
  if (secure_ && (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut))) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

// Every other way text leaves the memo (the primary selection, a drag) takes this data.
QMimeData* TSecureMemo::createMimeDataFromSelection() const {
  if (secure_) return new QMimeData;
  return QPlainTextEdit::createMimeDataFromSelection();
}

}  // namespace tavimor
