#pragma once
// Lays a report out on pages, as a cursor on a page in inches: margins, a current font and
// position (y is the baseline of the current line), tab stops, lines, icons and footer
// texts. run() drives a ReportSource page by page into a ReportStream.

#include <string>
#include <string_view>
#include <vector>

#include "printing/font_metrics.h"
#include "printing/report_stream.h"

namespace tavimor::printing {

class ReportWriter;

// What a report prints; the writer calls it for each page until printPage says no page
// follows.
class ReportSource {
 public:
  virtual ~ReportSource() = default;
  virtual void beforePrinting(ReportWriter& writer) = 0;
  virtual void printHeader(ReportWriter& writer) = 0;
  // Prints the body lines that fit; whether another page follows.
  virtual bool printPage(ReportWriter& writer) = 0;
  virtual void printFooter(ReportWriter& writer) = 0;
};

struct Margins {
  double left = 0;
  double right = 0;
  double top = 0;
  double bottom = 0;
};

class ReportWriter {
 public:
  ReportWriter(const FontMetrics& metrics, double pageWidth = 8.5, double pageHeight = 11);

  // Lays the whole report out; a report always has at least one page.
  ReportStream run(ReportSource& source);

  void setMargins(const Margins& margins) { margins_ = margins; }
  void setTopMargin(double inches) { margins_.top = inches; }
  void setBottomMargin(double inches) { margins_.bottom = inches; }
  const Margins& margins() const { return margins_; }
  double pageWidth() const { return stream_.pageWidth; }
  double pageHeight() const { return stream_.pageHeight; }
  int pageNumber() const { return static_cast<int>(stream_.pages.size()); }

  void selectFont(const ReportFont& font) { font_ = font; }
  const ReportFont& font() const { return font_; }
  double lineHeight() const { return metrics_.lineHeight(font_); }
  double textWidth(std::string_view text) const { return metrics_.textWidth(font_, text); }

  // To the left margin, with the first line's top at the top margin.
  void home();
  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double x) { x_ = x; }
  void setY(double y) { y_ = y; }
  // To the left margin of the next line.
  void newLine();
  // Whole lines of the current font that still fit above the bottom margin.
  int linesLeft() const;

  void clearTabs() { tabs_.clear(); }
  void addTab(double x) { tabs_.push_back(x); }
  // The first tab stop right of x; past the last, one blank further, so a long text never
  // runs into the next one.
  double nextTab(double x) const;
  // Where printTabbed of the text from x would end.
  double endOfTabbed(double x, std::string_view text) const;

  // Prints at x on the current line; the position does not move.
  void printAt(double x, std::string_view text);
  // Prints from the current position, a tab moving to the next tab stop (after text, the next
  // at least a blank past it, so words never touch); the position ends after the text.
  void printTabbed(std::string_view text);
  void printTabbedLine(std::string_view text) {
    printTabbed(text);
    newLine();
  }

  void setPenWidth(int width) { penWidth_ = width; }
  void drawLine(double x1, double y1, double x2, double y2);
  void drawIcon(ObjectKind kind, double x1, double y1, double x2, double y2);
  // On the last line above the bottom margin, between the left and right margins.
  void printFooterLeft(std::string_view text);
  void printFooterRight(std::string_view text);

 private:
  double footerBaseline() const;
  // Where a tab after `piece`, which ends at x, moves to.
  double tabAfter(double x, std::string_view piece) const;
  void add(DrawOperation operation);

  const FontMetrics& metrics_;
  ReportStream stream_;
  Margins margins_;
  ReportFont font_;
  double x_ = 0;
  double y_ = 0;
  std::vector<double> tabs_;
  int penWidth_ = 1;
};

}  // namespace tavimor::printing
