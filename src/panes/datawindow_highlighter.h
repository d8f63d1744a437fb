#pragma once
// Colours the SQL tab or the Source tab of the DataWindows window, line by line, as
// datawindow/source_highlighting.h reads the lines.

#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <array>
#include <string_view>
#include <vector>

#include "datawindow/source_highlighting.h"

namespace tavimor {

class DataWindowHighlighter : public QSyntaxHighlighter {
 public:
  using Reader = std::vector<HighlightSpan> (*)(std::string_view line);

  // Colours `document` with the spans `reader` finds; owned by the document.
  DataWindowHighlighter(QTextDocument* document, Reader reader);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  Reader reader_;
  std::array<QTextCharFormat, 5> formats_;
};

}  // namespace tavimor
