#pragma once
// A report whose body is a list of rows, each printed by the pane's report as its pane shows
// it; as many rows go on a page as lines fit.

#include <cstddef>

#include "printing/report_frame.h"

namespace tavimor::printing {

class RowReport : public FramedReport {
 public:
  using FramedReport::FramedReport;
  void beforePrinting(ReportWriter& writer) override;
  bool printPage(ReportWriter& writer) override;

 protected:
  virtual void addTabs(ReportWriter& writer) const = 0;
  virtual size_t rowCount() const = 0;
  virtual void printRow(ReportWriter& writer, size_t row) const = 0;

  // The rectangle of a row's icon: a line height square standing on the baseline.
  static void drawRowIcon(ReportWriter& writer, ObjectKind kind);

 private:
  size_t printRow_ = 0;  // the next row to print
};

}  // namespace tavimor::printing
