#include "panes/powerscript_highlighter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <string_view>

namespace tavimor {
namespace {

// Block states: a "/*" is still open at the line's end; the line waits for its colours.
constexpr int kInBlockComment = 1;
constexpr int kWaiting = 2;

QTextCharFormat coloured(const QColor& colour, bool bold = false, bool italic = false) {
  QTextCharFormat format;
  format.setForeground(colour);
  if (bold) format.setFontWeight(QFont::Bold);
  format.setFontItalic(italic);
  return format;
}

}  // namespace

PowerScriptHighlighter::PowerScriptHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
  formats_[static_cast<size_t>(ScriptTokenKind::Keyword)] = coloured(QColor(0, 0, 192), true);
  formats_[static_cast<size_t>(ScriptTokenKind::Comment)] = coloured(QColor(0, 128, 0), false, true);
  formats_[static_cast<size_t>(ScriptTokenKind::String)] = coloured(QColor(163, 21, 21));
  formats_[static_cast<size_t>(ScriptTokenKind::Number)] = coloured(QColor(9, 120, 120));
  formats_[static_cast<size_t>(ScriptTokenKind::AncestorCall)] = coloured(QColor(136, 0, 136), true);
}

void PowerScriptHighlighter::highlightBlock(const QString& text) {
  // Once this turn's slice is used up, the line waits; the next slice begins with it.
  if (linesLeft_ <= 0) {
    setCurrentBlockState(kWaiting);
    waiting_ = true;
    scheduleSlice();
    return;
  }
  --linesLeft_;
  scheduleSlice();  // a fresh slice for the next change
  bool inBlockComment = previousBlockState() == kInBlockComment;
  tokens_.clear();
  lexScriptLine(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())),
                inBlockComment, tokens_);
  for (const ScriptToken& token : tokens_)
    setFormat(static_cast<int>(token.Start), static_cast<int>(token.Length), format(token.Kind));
  setCurrentBlockState(inBlockComment ? kInBlockComment : 0);
}

void PowerScriptHighlighter::scheduleSlice() {
  if (sliceScheduled_) return;
  sliceScheduled_ = true;
  QTimer::singleShot(0, this, &PowerScriptHighlighter::colourNextSlice);
}

// Colours from the first waiting line on; colouring it changes its state, so the
// highlighter goes on with the lines after it until the slice is used up.
void PowerScriptHighlighter::colourNextSlice() {
  sliceScheduled_ = false;
  linesLeft_ = kLinesPerSlice;
  QTextDocument* text = document();
  if (!text || !waiting_) return;
  waiting_ = false;
  for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
    if (block.userState() == kWaiting) {
      rehighlightBlock(block);
      return;
    }
  }
}

}  // namespace tavimor
