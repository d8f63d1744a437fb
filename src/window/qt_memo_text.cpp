/*
 * Finds the focused memo and translates between UTF-8 byte offsets and the UTF-16 positions of a
 * QTextCursor. Both directions measure a prefix of the text, cached in both encodings at first use
 * until replaceSelection drops it.
 */
#include "window/qt_memo_text.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "window/script_memo.h"

namespace tavimor {

QPlainTextEdit* focusedMemoWidget() {
  for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) return memo;
    // Stops at the window, so a memo in the parent window of a dialog is not taken for the focused
    // one.
    if (widget->isWindow()) break;
  }
  return nullptr;
}

// A cross-cast: the flag class is no QObject and unrelated to QPlainTextEdit, so only the memo's
// run-time type can tell.
const SecureMemoFlag* secureMemoFlag(const QPlainTextEdit* memo) { return dynamic_cast<const SecureMemoFlag*>(memo); }

std::optional<QtMemoText> focusedSecureMemoText() {
  QPlainTextEdit* focused = focusedMemoWidget();
  if (!focused || !secureMemoFlag(focused)) return std::nullopt;
  return QtMemoText(*focused);
}

// The document's characters one for one (toPlainText would turn a no-break space into a
// space), with the paragraph separators as line breaks.
const QString& QtMemoText::documentText() const {
  if (!text_) {
    text_ = memo_.document()->toRawText();
    // One character for one, so cursor positions still index this text.
    text_->replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  }
  return *text_;
}

const QByteArray& QtMemoText::documentUtf8() const {
  if (!utf8_) utf8_ = documentText().toUtf8();
  return *utf8_;
}

std::string QtMemoText::text() const { return documentUtf8().toStdString(); }

// In "é = x" position 4, before the x, gives 5, as é takes two bytes.
size_t QtMemoText::byteOffset(int position) const {
  return static_cast<size_t>(QStringView(documentText()).left(position).toUtf8().size());
}

// The way back: byte 5 of "é = x" gives position 4. An offset a little past the end gives the end.
int QtMemoText::position(size_t byteOffset) const {
  const QByteArray& utf8 = documentUtf8();
  const qsizetype bytes = std::min(static_cast<qsizetype>(byteOffset), utf8.size());
  return static_cast<int>(QString::fromUtf8(utf8.constData(), bytes).size());
}

size_t QtMemoText::selectionStart() const { return byteOffset(memo_.textCursor().selectionStart()); }

size_t QtMemoText::selectionLength() const {
  const QTextCursor cursor = memo_.textCursor();
  return byteOffset(cursor.selectionEnd()) - byteOffset(cursor.selectionStart());
}

void QtMemoText::select(size_t start, size_t length) {
  QTextCursor cursor(memo_.document());
  cursor.setPosition(position(start));
  // KeepAnchor leaves the anchor at the start, so the caret ends up behind the selection.
  cursor.setPosition(position(start + length), QTextCursor::KeepAnchor);
  memo_.setTextCursor(cursor);
  memo_.ensureCursorVisible();
}

void QtMemoText::replaceSelection(const std::string& replacement) {
  // Both copies go, or later offsets would be measured in the old text.
  text_.reset();
  utf8_.reset();
  QTextCursor cursor = memo_.textCursor();
  // Replaces the selection, or inserts at the caret when there is none.
  cursor.insertText(QString::fromStdString(replacement));
  memo_.setTextCursor(cursor);
  memo_.ensureCursorVisible();
}

}  // namespace tavimor
