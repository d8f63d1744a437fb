#include "panes/powerscript_highlighter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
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

void PowerScriptHighlighter::lex(const QString& text, bool& inBlockComment) {
  tokens_.clear();
  lexScriptLine(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())),
                inBlockComment, tokens_);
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
  lex(text, inBlockComment);
  for (const ScriptToken& token : tokens_)
    setFormat(static_cast<int>(token.Start), static_cast<int>(token.Length), format(token.Kind));
  setCurrentBlockState(inBlockComment ? kInBlockComment : 0);
}

void PowerScriptHighlighter::scheduleSlice() {
  if (sliceScheduled_) return;
  sliceScheduled_ = true;
  QTimer::singleShot(0, this, &PowerScriptHighlighter::colourNextSlice);
}

// Colours the waiting lines, and each line after a coloured one whose state changed (as a
// change of the text would), until the slice is used up. The slice sets the formats of its
// lines itself and tells the document's layout of them once: through setFormat, every line
// would fill and compare a format per character and have the layout told of it on its own,
// which costs more than the colouring itself.
void PowerScriptHighlighter::colourNextSlice() {
  sliceScheduled_ = false;
  linesLeft_ = kLinesPerSlice;
  QTextDocument* text = document();
  if (!text || !waiting_) return;
  waiting_ = false;
  int from = -1;
  int to = -1;
  int lines = 0;
  bool stateChanged = false;  // of the line before
  bool inBlockComment = false;
  for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
    if (!stateChanged && block.userState() != kWaiting) continue;
    if (lines == kLinesPerSlice) {
      block.setUserState(kWaiting);
      waiting_ = true;
      scheduleSlice();
      break;
    }
    QTextLayout* layout = block.layout();
    if (!layout->preeditAreaText().isEmpty()) {
      // Text being composed by an input method has formats of its own, which
      // QSyntaxHighlighter keeps; the next slice goes on after it.
      linesLeft_ = kLinesPerSlice - lines;
      rehighlightBlock(block);
      waiting_ = true;
      scheduleSlice();
      break;
    }
    if (!stateChanged) inBlockComment = block.previous().userState() == kInBlockComment;
    lex(block.text(), inBlockComment);
    layout->setFormats(formatRanges());
    const int state = inBlockComment ? kInBlockComment : 0;
    stateChanged = block.userState() != state;
    block.setUserState(state);
    if (from < 0) from = block.position();
    to = block.position() + block.length();
    ++lines;
  }
  if (from >= 0) text->markContentsDirty(from, to - from);
  linesLeft_ = std::min(linesLeft_, kLinesPerSlice - lines);  // a change in this turn gets what is left
}

// The formats of the tokens of the line last lexed, a format over neighbouring tokens of one
// kind in one range, as QSyntaxHighlighter stores them.
QList<QTextLayout::FormatRange> PowerScriptHighlighter::formatRanges() const {
  QList<QTextLayout::FormatRange> ranges;
  ranges.reserve(static_cast<qsizetype>(tokens_.size()));
  const ScriptToken* last = nullptr;
  for (const ScriptToken& token : tokens_) {
    if (last && last->Kind == token.Kind && last->Start + last->Length == token.Start) {
      ranges.back().length += static_cast<int>(token.Length);
    } else {
      ranges.append({static_cast<int>(token.Start), static_cast<int>(token.Length), format(token.Kind)});
    }
    last = &token;
  }
  return ranges;
}

}  // namespace tavimor
