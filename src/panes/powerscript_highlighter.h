#pragma once
// Colours PowerScript in a text document as the lexer of parser/powerscript_lexer.h reads
// it. Only the formats of the text change: its characters, and so the caret, the rows and
// columns, the clipboard and searching, stay exactly as they were.
//
// A change colours at most kLinesPerSlice lines at once; the lines after them wait for the
// event loop and are coloured a slice at a time, so that a long script is on screen at once
// and the window never waits for all of its colours.

#include <QList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QTextLayout>
#include <array>
#include <vector>

#include "parser/powerscript_lexer.h"

namespace tavimor {

class PowerScriptHighlighter : public QSyntaxHighlighter {
  Q_OBJECT

 public:
  static constexpr int kLinesPerSlice = 1000;

  explicit PowerScriptHighlighter(QTextDocument* document);

  // The format of a kind of token.
  const QTextCharFormat& format(ScriptTokenKind kind) const { return formats_[static_cast<size_t>(kind)]; }
  // Whether lines still wait for their colours.
  bool colouring() const { return waiting_; }

 protected:
  void highlightBlock(const QString& text) override;

 private:
  // Lexes a line into tokens_.
  void lex(const QString& text, bool& inBlockComment);
  QList<QTextLayout::FormatRange> formatRanges() const;
  void scheduleSlice();
  void colourNextSlice();

  std::array<QTextCharFormat, 5> formats_;
  std::vector<ScriptToken> tokens_;  // reused from line to line
  int linesLeft_ = kLinesPerSlice;   // of the slice being coloured
  bool sliceScheduled_ = false;
  bool waiting_ = false;  // a line was left waiting
};

}  // namespace tavimor
