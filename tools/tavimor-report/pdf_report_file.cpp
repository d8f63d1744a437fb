#include "pdf_report_file.h"

#include <QPageLayout>

#include "platform/safe_file.h"
#include "printing/qt/report_renderer.h"

namespace tavimor::report {

PdfReportFile::PdfReportFile(std::string path) : path_(std::move(path)) {
  printer_.setOutputFormat(QPrinter::PdfFormat);
  printer_.setOutputFileName(temporary_.filePath("report.pdf"));
  printer_.setPageOrientation(QPageLayout::Portrait);
  printer_.setFullPage(true);
}

printing::ReportLayout PdfReportFile::layout(DateTime printedAt) const {
  const QRectF paper = printer_.pageLayout().fullRect(QPageLayout::Inch);
  return {metrics_, printedAt, paper.width(), paper.height()};
}

std::string PdfReportFile::write(const printing::ReportStream& stream) {
  if (!temporary_.isValid()) return "no temporary folder for the PDF: " + temporary_.errorString().toStdString();
  if (const std::string error = printing::printReport(stream, printer_); !error.empty())
    return "the PDF could not be drawn: " + error;
  std::string contents;
  std::string error;
  if (readWholeFile(printer_.outputFileName().toStdString(), contents, &error) != ReadStatus::Ok)
    return error.empty() ? "the PDF printer wrote no file" : error;
  if (!replaceFileContents(path_, contents, &error)) return error;
  return {};
}

}  // namespace tavimor::report
