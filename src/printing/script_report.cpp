#include "browser/controller.h"
#include "printing/pane_report_frame.h"
#include "printing/text_report.h"

namespace tavimor::printing {

ReportStream scriptReport(const TController& controller, const ScriptContent& content, const ReportLayout& layout) {
  ReportFrame frame = paneReportFrame(controller, layout, content.ReportTitle, content.ReportLibrary);
  frame.scriptHeader = true;
  // An empty script prints as a single blank, so its line is there.
  const std::string& script = content.Body.empty() ? std::string(" ") : content.Body;
  TextReport report(std::move(frame), content.Header + std::string(80, '-') + "\r\n\r\n" + script);
  return layOutReport(report, layout);
}

}  // namespace tavimor::printing
