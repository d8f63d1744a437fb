#include "printing/row_report.h"

namespace tavimor::printing {

void RowReport::beforePrinting(ReportWriter& writer) {
  FramedReport::beforePrinting(writer);
  printRow_ = 0;
}

bool RowReport::printPage(ReportWriter& writer) {
  writer.selectFont(frame().detailFont);
  writer.clearTabs();
  addTabs(writer);
  writer.home();
  // A row goes on every page even when no line fits, so a font taller than the page still
  // ends the report.
  const size_t first = printRow_;
  while ((writer.linesLeft() >= 1 || printRow_ == first) && printRow_ < rowCount()) {
    printRow(writer, printRow_);
    ++printRow_;
  }
  return printRow_ < rowCount();
}

void RowReport::drawRowIcon(ReportWriter& writer, ObjectKind kind) {
  const double height = writer.lineHeight();
  writer.drawIcon(kind, writer.x(), writer.y() - 0.9 * height, writer.x() + height, writer.y() + 0.1 * height);
}

}  // namespace tavimor::printing
