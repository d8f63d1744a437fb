#pragma once
// Colours PowerScript in a text document as the lexer of parser/powerscript_lexer.h reads
// it. Only the formats of the text change: its characters, and so the caret, the rows and
// columns, the clipboard and searching, stay exactly as they were.

#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <array>
#include <vector>

#include "parser/powerscript_lexer.h"

namespace tavimor {

class PowerScriptHighlighter : public QSyntaxHighlighter {
  Q_OBJECT

 public:
  explicit PowerScriptHighlighter(QTextDocument* document);

  // The format of a kind of token.
  const QTextCharFormat& format(ScriptTokenKind kind) const { return formats_[static_cast<size_t>(kind)]; }

 protected:
  void highlightBlock(const QString& text) override;

 private:
  std::array<QTextCharFormat, 5> formats_;
  std::vector<ScriptToken> tokens_;  // reused from block to block
};

}  // namespace tavimor
