#include "panes/powerscript_highlighter.h"

#include <string_view>

namespace tavimor {
namespace {

// The block state that says a "/*" is still open at the block's end.
constexpr int kInBlockComment = 1;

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
  bool inBlockComment = previousBlockState() == kInBlockComment;
  tokens_.clear();
  lexScriptLine(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())),
                inBlockComment, tokens_);
  for (const ScriptToken& token : tokens_)
    setFormat(static_cast<int>(token.Start), static_cast<int>(token.Length), format(token.Kind));
  setCurrentBlockState(inBlockComment ? kInBlockComment : 0);
}

}  // namespace tavimor
