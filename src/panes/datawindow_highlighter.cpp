#include "panes/datawindow_highlighter.h"

#include <string>

#include "panes/powerscript_highlighter.h"

namespace tavimor {

DataWindowHighlighter::DataWindowHighlighter(QTextDocument* document, Reader reader)
    : QSyntaxHighlighter(document), reader_(reader) {
  formats_[static_cast<size_t>(HighlightKind::Keyword)] = coloured(QColor(0, 0, 192), true);
  formats_[static_cast<size_t>(HighlightKind::Property)] = coloured(QColor(136, 0, 136));
  formats_[static_cast<size_t>(HighlightKind::String)] = coloured(QColor(163, 21, 21));
  formats_[static_cast<size_t>(HighlightKind::Number)] = coloured(QColor(9, 120, 120));
  formats_[static_cast<size_t>(HighlightKind::Comment)] = coloured(QColor(0, 128, 0), false, true);
}

void DataWindowHighlighter::highlightBlock(const QString& text) {
  const std::string line = text.toStdString();
  // Byte offsets of the line become positions in its UTF-16 text.
  std::vector<int> position(line.size() + 1, 0);
  int at = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    position[i] = at;
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if ((c & 0xC0) != 0x80) at += c >= 0xF0 ? 2 : 1;
  }
  position[line.size()] = at;
  for (const HighlightSpan& span : reader_(line)) {
    const size_t end = std::min(span.start + span.length, line.size());
    setFormat(position[span.start], position[end] - position[span.start], formats_[static_cast<size_t>(span.kind)]);
  }
}

}  // namespace tavimor
