#include "printing/qt/pane_printing.h"

#include <QPageLayout>
#include <QPrinter>
#include <ctime>
#include <exception>

#include "browser/controller.h"
#include "printing/qt/preview_form.h"
#include "printing/qt/qt_font_metrics.h"
#include "printing/qt/report_renderer.h"
#include "window/pane_host.h"

namespace tavimor::printing {

namespace {

void reportFailure(PaneHost& host, const std::string& reason) {
  host.uiHost().messageBox("Printing failed: " + reason + ".", "Print Failed", MsgButtons::Ok, MsgIcon::Error,
                           MsgAnswer::Ok);
}

}  // namespace

void runPaneReport(PaneHost& host, const ReportBuilder& build) {
  QPrinter& printer = host.printer();
  try {
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    const QRectF paper = printer.pageLayout().fullRect(QPageLayout::Inch);
    QtFontMetrics metrics(printer);
    const ReportLayout layout{metrics, localDateTimeOrDefault(std::time(nullptr)), paper.width(), paper.height()};
    const ReportStream stream = build(layout);
    if (host.controller().state.PreviewRequested) {
      TPreviewForm preview(host.uiHost(), stream, printer, &host.hostWidget());
      host.runDialog(preview);
      return;
    }
    if (printerMissing(printer)) {
      host.uiHost().messageBox(kNoPrintersText, kNoPrintersCaption, MsgButtons::Ok, MsgIcon::Warning, MsgAnswer::Ok);
      return;
    }
    if (const std::string error = printReport(stream, printer); !error.empty()) reportFailure(host, error);
  } catch (const std::exception& e) {
    reportFailure(host, e.what());
  }
}

}  // namespace tavimor::printing
