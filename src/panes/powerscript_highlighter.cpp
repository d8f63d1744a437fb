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

}  // namespace

QTextCharFormat coloured(const QColor& colour, bool bold, bool italic) {
  QTextCharFormat format;
  format.setForeground(colour);
  if (bold) format.setFontWeight(QFont::Bold);
  format.setFontItalic(italic);
  return format;
}

PowerScriptHighlighter::PowerScriptHighlighter(QTextDocument* document) : QObject(document), document_(document) {
  formats_[static_cast<size_t>(ScriptTokenKind::Keyword)] = coloured(QColor(0, 0, 192), true);
  formats_[static_cast<size_t>(ScriptTokenKind::Comment)] = coloured(QColor(0, 128, 0), false, true);
  formats_[static_cast<size_t>(ScriptTokenKind::String)] = coloured(QColor(163, 21, 21));
  formats_[static_cast<size_t>(ScriptTokenKind::Number)] = coloured(QColor(9, 120, 120));
  formats_[static_cast<size_t>(ScriptTokenKind::AncestorCall)] = coloured(QColor(136, 0, 136), true);
  if (!document) return;
  connect(document, &QTextDocument::contentsChange, this, &PowerScriptHighlighter::contentsChange);
  if (document->isEmpty()) return;
  QTextBlock block = document->begin();
  const int end = colourFrom(block, document->characterCount());
  if (end > 0) document->markContentsDirty(0, end);
  scheduleSlice();
}

PowerScriptHighlighter::~PowerScriptHighlighter() {
  if (!document_) return;
  bool cleared = false;
  for (QTextBlock block = document_->begin(); block.isValid(); block = block.next()) {
    QTextLayout* layout = block.layout();
    if (layout->formats().isEmpty()) continue;
    layout->clearFormats();
    cleared = true;
  }
  if (cleared) document_->markContentsDirty(0, document_->characterCount());
}

// The lines the change touched, and each line after one whose state changed; the document
// tells its layout of the new formats once the change is through.
void PowerScriptHighlighter::contentsChange(int from, int charsRemoved, int charsAdded) {
  if (!document_) return;
  QTextBlock block = document_->findBlock(from);
  if (!block.isValid()) return;
  const QTextBlock last = document_->findBlock(from + charsAdded + (charsRemoved > 0 ? 1 : 0));
  colourFrom(block, last.isValid() ? last.position() + last.length() : document_->characterCount());
  scheduleSlice();  // a fresh slice for the next change
}

int PowerScriptHighlighter::colourFrom(QTextBlock& block, int end) {
  int colouredEnd = -1;
  bool stateChanged = false;
  bool inBlockComment = block.previous().userState() == kInBlockComment;
  for (; block.isValid(); block = block.next()) {
    const int position = block.position();
    if (!stateChanged && position >= end) break;
    const int before = block.userState();
    if (linesLeft_ <= 0) {
      // Once this turn's slice is used up, the line waits; the next slice begins with it.
      block.setUserState(kWaiting);
      waiting_ = true;
      scheduleSlice();
    } else {
      --linesLeft_;
      colourLine(block, inBlockComment);
      colouredEnd = position + block.length();
    }
    stateChanged = block.userState() != before;
  }
  return colouredEnd;
}

void PowerScriptHighlighter::colourLine(QTextBlock& block, bool& inBlockComment) {
  const QString text = block.text();
  tokens_.clear();
  lexScriptLine(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())),
                inBlockComment, tokens_);
  QTextLayout* layout = block.layout();
  const QList<QTextLayout::FormatRange> ranges = formatRanges(*layout);
  if (ranges != layout->formats()) layout->setFormats(ranges);
  block.setUserState(inBlockComment ? kInBlockComment : 0);
}

// The formats of the tokens of the line last lexed, neighbouring tokens of one kind in one
// range. Text being composed by an input method stands in the layout, not in the line: it
// keeps its own formats, and a token it splits takes it in.
QList<QTextLayout::FormatRange> PowerScriptHighlighter::formatRanges(const QTextLayout& layout) const {
  QList<QTextLayout::FormatRange> ranges;
  const int preeditStart = layout.preeditAreaPosition();
  const int preeditLength = static_cast<int>(layout.preeditAreaText().size());
  if (preeditLength > 0) {
    for (const QTextLayout::FormatRange& range : layout.formats())
      if (range.start >= preeditStart && range.start + range.length <= preeditStart + preeditLength)
        ranges.append(range);
  }
  const qsizetype composed = ranges.size();
  const ScriptToken* last = nullptr;
  for (const ScriptToken& token : tokens_) {
    if (last && last->Kind == token.Kind && last->Start + last->Length == token.Start) {
      ranges.back().length += static_cast<int>(token.Length);
    } else {
      ranges.append({static_cast<int>(token.Start), static_cast<int>(token.Length), format(token.Kind)});
    }
    last = &token;
  }
  if (preeditLength > 0) {
    for (qsizetype i = composed; i < ranges.size(); ++i) {
      QTextLayout::FormatRange& range = ranges[i];
      if (range.start >= preeditStart)
        range.start += preeditLength;
      else if (range.start + range.length >= preeditStart)
        range.length += preeditLength;
    }
  }
  return ranges;
}

void PowerScriptHighlighter::scheduleSlice() {
  if (sliceScheduled_) return;
  sliceScheduled_ = true;
  QTimer::singleShot(0, this, &PowerScriptHighlighter::colourNextSlice);
}

// Colours the waiting lines, and each line after one whose state changed, until the slice is
// used up, and tells the document's layout of them once.
void PowerScriptHighlighter::colourNextSlice() {
  sliceScheduled_ = false;
  linesLeft_ = kLinesPerSlice;
  if (!document_ || !waiting_) return;
  waiting_ = false;
  int from = -1;
  int to = -1;
  QTextBlock block = document_->begin();
  while (linesLeft_ > 0) {
    while (block.isValid() && block.userState() != kWaiting) block = block.next();
    if (!block.isValid()) break;
    const int start = block.position();
    const int end = colourFrom(block, start + 1);
    if (end < 0) continue;
    if (from < 0) from = start;
    to = end;
  }
  if (from >= 0) document_->markContentsDirty(from, to - from);
}

}  // namespace tavimor
