#include "printing/report_frame.h"

#include <algorithm>
#include <cstdio>

namespace tavimor::printing {

namespace {

constexpr int kRulePenWidth = 5;
constexpr double kBodyTop = 1;     // inches: where the body starts below the header
constexpr double kRuleGap = 0.08;  // between the header's title and its rule, and the rule and the body

}  // namespace

ReportFont reportFont(const PaneSettings& settings) {
  // A size below one point (a damaged settings file) would give lines of no height.
  return {settings.FontName, std::max<int>(settings.FontSize, 1), (settings.FontStyle & FontBold) != 0};
}

std::string formatReportDate(DateTime value) {
  const DateTimeParts parts = decodeDateTime(value);
  const int hour12 = parts.hour % 12 == 0 ? 12 : parts.hour % 12;
  char text[40];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d at %02d:%02d %s", parts.month, parts.day, parts.year, hour12,
                parts.minute, parts.hour < 12 ? "AM" : "PM");
  return text;
}

void FramedReport::beforePrinting(ReportWriter& writer) { writer.setMargins({0.5, 0.5, 1, 0.75}); }

void FramedReport::printHeader(ReportWriter& writer) {
  writer.setTopMargin(0.4);
  writer.selectFont(frame_.headerFont);
  writer.home();
  const double left = writer.margins().left;
  writer.printAt(left, "Application: " + frame_.appTitle);
  writer.newLine();
  writer.printAt(left, "PBL: " + frame_.library);
  writer.newLine();
  writer.printAt(left, frame_.title);
  if (frame_.scriptHeader) {
    writer.newLine();
    writer.setY(writer.y() - 0.1);
  } else {
    writer.setY(writer.y() + kRuleGap);
  }
  writer.setPenWidth(kRulePenWidth);
  writer.drawLine(left, writer.y(), writer.pageWidth() - writer.margins().right, writer.y());
  // A header font large enough to bring the rule down to the body would have the body print
  // over the header: the body then starts below the rule.
  writer.setTopMargin(std::max(kBodyTop, writer.y() + kRuleGap));
}

void FramedReport::printFooter(ReportWriter& writer) {
  writer.selectFont(frame_.headerFont);
  writer.setBottomMargin(0.4);
  writer.printFooterLeft("Page " + std::to_string(writer.pageNumber()));
  writer.printFooterRight(formatReportDate(frame_.printedAt));
  writer.setBottomMargin(0.7);
}

}  // namespace tavimor::printing
