#pragma once
// Colours PowerScript in a text document as the lexer of parser/powerscript_lexer.h reads
// it. Only the formats of the text change: its characters, and so the caret, the rows and
// columns, the clipboard and searching, stay exactly as they were.
//
// A change colours at most kLinesPerSlice lines at once; the lines after them wait for the
// event loop and are coloured a slice at a time, so that a long script is on screen at once
// and the window never waits for all of its colours.
//
// The highlighter sets the formats of a line's layout itself, as QSyntaxHighlighter would,
// without its format per character and with the layout told once per change or slice: a
// line that waits costs nothing until its slice comes. Deleting the highlighter takes its
// colours away.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTextCharFormat>
#include <QTextLayout>
#include <array>
#include <vector>

#include "parser/powerscript_lexer.h"

class QTextBlock;
class QTextDocument;

namespace tavimor {

// A text format of that colour, bold and italic as asked.
QTextCharFormat coloured(const QColor& colour, bool bold = false, bool italic = false);

class PowerScriptHighlighter : public QObject {
  Q_OBJECT

 public:
  static constexpr int kLinesPerSlice = 1000;

  // Colours the document's text, and every change of it; owned by the document.
  explicit PowerScriptHighlighter(QTextDocument* document);
  ~PowerScriptHighlighter() override;

  // The format of a kind of token.
  const QTextCharFormat& format(ScriptTokenKind kind) const { return formats_[static_cast<size_t>(kind)]; }
  // Whether lines still wait for their colours.
  bool colouring() const { return waiting_; }

 private:
  void contentsChange(int from, int charsRemoved, int charsAdded);
  // Colours the lines from `block` on up to the position `end`, and on while a line's state
  // changes; once the slice's lines are used up, the lines wait instead. Leaves `block` at
  // the first line it did not reach, and returns the position after the last line it
  // coloured, or -1.
  int colourFrom(QTextBlock& block, int end);
  void colourLine(QTextBlock& block, bool& inBlockComment);
  QList<QTextLayout::FormatRange> formatRanges(const QTextLayout& layout) const;
  void scheduleSlice();
  void colourNextSlice();

  QPointer<QTextDocument> document_;
  std::array<QTextCharFormat, 5> formats_;
  std::vector<ScriptToken> tokens_;  // reused from line to line
  int linesLeft_ = kLinesPerSlice;   // of the slice being coloured
  bool sliceScheduled_ = false;
  bool waiting_ = false;  // a line was left waiting
};

}  // namespace tavimor
