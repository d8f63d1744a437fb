#include "printing/qt/pane_printing.h"

#include <QPageLayout>
#include <QPrinter>
#include <ctime>
#include <exception>

#include "browser/controller.h"
#include "printing/qt/preview_form.h"
#include "printing/qt/qt_font_metrics.h"
#include "printing/qt/report_renderer.h"
#include "shell/main_window.h"

namespace tavimor::printing {

namespace {

void reportFailure(TMainForm& mainForm, const std::string& reason) {
  mainForm.messageBox("Printing failed: " + reason + ".", "Print Failed", MsgButtons::Ok, MsgIcon::Error,
                      MsgAnswer::Ok);
}

}  // namespace

void runPaneReport(TMainForm& mainForm, const ReportBuilder& build) {
  QPrinter& printer = mainForm.printer();
  try {
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    const QRectF paper = printer.pageLayout().fullRect(QPageLayout::Inch);
    QtFontMetrics metrics(printer);
    const ReportLayout layout{metrics, localDateTimeOrDefault(std::time(nullptr)), paper.width(), paper.height()};
    const ReportStream stream = build(layout);
    if (mainForm.controller().state.PreviewRequested) {
      TPreviewForm preview(mainForm, stream, printer, &mainForm);
      mainForm.runDialog(preview);
      return;
    }
    if (const std::string error = printReport(stream, printer); !error.empty()) reportFailure(mainForm, error);
  } catch (const std::exception& e) {
    reportFailure(mainForm, e.what());
  }
}

}  // namespace tavimor::printing
