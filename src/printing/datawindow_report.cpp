#include "printing/datawindow_report.h"

#include "printing/pane_report_frame.h"
#include "printing/text_report.h"

namespace tavimor::printing {

ReportStream dataWindowReport(const TController& controller, std::string title, std::string library,
                              const std::string& text, const ReportLayout& layout) {
  // An empty tab prints as a single blank, so the page has its line.
  TextReport report(paneReportFrame(controller, layout, std::move(title), std::move(library)),
                    text.empty() ? std::string(" ") : text);
  return layOutReport(report, layout);
}

}  // namespace tavimor::printing
