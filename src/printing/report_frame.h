#pragma once
// The page frame every pane report shares: its margins, the three-line header with its rule
// and the footer with the page number and the date. A pane's report derives from
// FramedReport and prints only its body.

#include <string>

#include "platform/local_time.h"
#include "printing/report_writer.h"
#include "settings/settings.h"

namespace tavimor::printing {

struct ReportFrame {
  std::string appTitle;  // after "Application: "
  std::string library;   // after "PBL: "
  std::string title;
  ReportFont headerFont;
  ReportFont detailFont;
  DateTime printedAt = 0;
  bool scriptHeader = false;  // the Script report's header ends with its rule higher
};

// The font of a report from a font setting: its name and size, and bold when the style has it.
ReportFont reportFont(const PaneSettings& settings);

// "mm/dd/yyyy at hh:mm AM/PM", in the 12-hour form: 03/14/1999 at 02:05 PM.
std::string formatReportDate(DateTime value);

class FramedReport : public ReportSource {
 public:
  explicit FramedReport(ReportFrame frame) : frame_(std::move(frame)) {}
  void beforePrinting(ReportWriter& writer) override;
  void printHeader(ReportWriter& writer) override;
  void printFooter(ReportWriter& writer) override;

 protected:
  const ReportFrame& frame() const { return frame_; }

 private:
  ReportFrame frame_;
};

}  // namespace tavimor::printing
