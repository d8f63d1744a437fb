#include "printing/qt/report_renderer.h"

#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <map>

#include "printing/qt/qt_font_metrics.h"
#include "window/kind_icons.h"

namespace tavimor::printing {

namespace {

// Pen widths are in dots of a 600 dpi printer.
constexpr double kPenDotsPerInch = 600;

const QPixmap& kindPicture(ObjectKind kind) {
  static std::map<ObjectKind, QPixmap> pictures;
  auto found = pictures.find(kind);
  if (found == pictures.end())
    found = pictures.emplace(kind, loadTransparentPicture(kindIconPath(kindInfo(kind).iconName))).first;
  return found->second;
}

}  // namespace

void paintReportPage(QPainter& painter, const ReportPage& page, double dotsPerInch) {
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const DrawOperation& operation : page.operations) {
    const QPointF start(operation.x * dotsPerInch, operation.y * dotsPerInch);
    const QPointF end(operation.x2 * dotsPerInch, operation.y2 * dotsPerInch);
    switch (operation.type) {
      case DrawOperation::Type::Text: {
        QFont font = qtReportFont(operation.font);
        painter.setFont(QFont(font, painter.device()));
        painter.setPen(Qt::black);
        painter.drawText(start, QString::fromStdString(operation.text));
        break;
      }
      case DrawOperation::Type::Line:
        painter.setPen(QPen(Qt::black, std::max(1.0, operation.penWidth * dotsPerInch / kPenDotsPerInch)));
        painter.drawLine(start, end);
        break;
      case DrawOperation::Type::Icon:
        if (const QPixmap& picture = kindPicture(operation.kind); !picture.isNull())
          painter.drawPixmap(QRectF(start, end), picture, QRectF(picture.rect()));
        break;
    }
  }
  painter.restore();
}

bool printerMissing(const QPrinter& printer) {
  return printer.outputFileName().isEmpty() &&
         (printer.printerName().isEmpty() || QPrinterInfo::availablePrinters().isEmpty());
}

std::string printReport(const ReportStream& stream, QPrinter& printer, int fromPage, int toPage, int copies) {
  const int pageCount = static_cast<int>(stream.pages.size());
  const int first = fromPage > 0 ? std::min(fromPage, pageCount) : 1;
  const int last = toPage > 0 ? std::min(toPage, pageCount) : pageCount;
  printer.setFullPage(true);
  QPainter painter;
  if (!painter.begin(&printer)) {
    // Printing to a file (a PDF) names the file: such a printer has no name.
    if (!printer.outputFileName().isEmpty())
      return "the file " + printer.outputFileName().toStdString() + " cannot be written";
    return "the printer " + printer.printerName().toStdString() + " cannot be opened";
  }
  bool firstSheet = true;
  for (int copy = 0; copy < std::max(copies, 1); ++copy) {
    for (int page = first; page <= last; ++page) {
      if (!firstSheet && !printer.newPage()) return "the printer refused a new page";
      firstSheet = false;
      paintReportPage(painter, stream.pages[static_cast<size_t>(page - 1)], printer.resolution());
    }
  }
  if (!painter.end()) return "the printer did not finish the report";
  return {};
}

}  // namespace tavimor::printing
