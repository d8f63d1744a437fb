#pragma once
// A report whose body is one text, word-wrapped between the margins, its lines split over as
// many pages as they need.

#include <string>
#include <vector>

#include "printing/report_frame.h"

namespace tavimor::printing {

class TextReport : public FramedReport {
 public:
  // The text's lines end with CR LF or LF; tabs go to stops three blanks apart.
  TextReport(ReportFrame frame, std::string text) : FramedReport(std::move(frame)), text_(std::move(text)) {}
  void beforePrinting(ReportWriter& writer) override;
  bool printPage(ReportWriter& writer) override;

 private:
  void addTabs(ReportWriter& writer) const;

  std::string text_;
  std::vector<std::string> lines_;  // wrapped, once the fonts are known
  size_t nextLine_ = 0;
};

// The text's lines broken so that none printed from left reaches past right: at blanks where
// it can, inside a word too long for a line otherwise.
std::vector<std::string> wrapText(const ReportWriter& writer, std::string_view text, double left, double right);

}  // namespace tavimor::printing
