#include "printing/pane_report_frame.h"

#include "browser/controller.h"

namespace tavimor::printing {

ReportFrame paneReportFrame(const TController& controller, const ReportLayout& layout, std::string title,
                            std::string library) {
  ReportFrame frame;
  frame.appTitle = controller.state.CurrentAppTitle;
  frame.library = std::move(library);
  frame.title = std::move(title);
  frame.headerFont = reportFont(controller.PrintHeaderFont);
  frame.detailFont = reportFont(controller.PrintDetailFont);
  frame.printedAt = layout.printedAt;
  return frame;
}

ReportFrame classReportFrame(const TController& controller, const ReportLayout& layout, const std::string& title) {
  return paneReportFrame(controller, layout, title + controller.state.CurrentClassName,
                         controller.state.CurrentLibraryPath);
}

ReportStream layOutReport(ReportSource& report, const ReportLayout& layout) {
  return ReportWriter(layout.metrics, layout.pageWidth, layout.pageHeight).run(report);
}

}  // namespace tavimor::printing
