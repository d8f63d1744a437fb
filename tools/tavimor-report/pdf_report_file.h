#pragma once
// A pane's report written as a PDF file the way File > Print prints it: through Qt's PDF
// printer, portrait on its paper, laid out with the font metrics of that printer and drawn by
// the report renderer. Qt's printer writes only to a named file, so it writes into a private
// temporary folder, and the finished file then replaces the target through
// replaceFileContents: the target is never left half written.

#include <QPrinter>
#include <QTemporaryDir>
#include <string>

#include "platform/local_time.h"
#include "printing/pane_reports.h"
#include "printing/qt/qt_font_metrics.h"
#include "printing/report_stream.h"

namespace tavimor::report {

class PdfReportFile {
 public:
  explicit PdfReportFile(std::string path);
  PdfReportFile(const PdfReportFile&) = delete;
  PdfReportFile& operator=(const PdfReportFile&) = delete;

  // What the report is laid out with: the printer's font metrics and paper.
  printing::ReportLayout layout(DateTime printedAt) const;

  // Draws the report and replaces the target with it; the reason when it could not.
  std::string write(const printing::ReportStream& stream);

 private:
  std::string path_;
  QTemporaryDir temporary_;
  QPrinter printer_;
  printing::QtFontMetrics metrics_{printer_};
};

}  // namespace tavimor::report
