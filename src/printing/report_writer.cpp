#include "printing/report_writer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tavimor::printing {

namespace {

// Measures that differ only by rounding count as equal, so a line that fits exactly fits.
constexpr double kTolerance = 1e-9;

DrawOperation spanning(DrawOperation::Type type, double x1, double y1, double x2, double y2) {
  DrawOperation operation;
  operation.type = type;
  operation.x = x1;
  operation.y = y1;
  operation.x2 = x2;
  operation.y2 = y2;
  return operation;
}

}  // namespace

ReportWriter::ReportWriter(const FontMetrics& metrics, double pageWidth, double pageHeight) : metrics_(metrics) {
  stream_.pageWidth = pageWidth;
  stream_.pageHeight = pageHeight;
}

ReportStream ReportWriter::run(ReportSource& source) {
  stream_.pages.clear();
  source.beforePrinting(*this);
  bool more = true;
  while (more) {
    stream_.pages.emplace_back();
    source.printHeader(*this);
    more = source.printPage(*this);
    source.printFooter(*this);
  }
  return std::exchange(stream_, ReportStream{stream_.pageWidth, stream_.pageHeight, {}});
}

void ReportWriter::home() {
  x_ = margins_.left;
  y_ = margins_.top + metrics_.ascent(font_);
}

void ReportWriter::newLine() {
  x_ = margins_.left;
  y_ += lineHeight();
}

int ReportWriter::linesLeft() const {
  const double lineTop = y_ - metrics_.ascent(font_);
  const double room = stream_.pageHeight - margins_.bottom - lineTop;
  if (room <= 0 || lineHeight() <= 0) return 0;
  return static_cast<int>(std::floor(room / lineHeight() + kTolerance));
}

double ReportWriter::nextTab(double x) const {
  double best = 0;
  bool found = false;
  for (double tab : tabs_)
    if (tab > x + kTolerance && (!found || tab < best)) {
      best = tab;
      found = true;
    }
  return found ? best : x + textWidth(" ");
}

// A text that ends just short of a stop would run into the next piece ("string" and
// "ls_year" read "stringls_year"), so a tab after text goes at least a blank further.
double ReportWriter::tabAfter(double x, std::string_view piece) const {
  return nextTab(piece.empty() ? x : x + textWidth(" ") - kTolerance);
}

double ReportWriter::endOfTabbed(double x, std::string_view text) const {
  size_t start = 0;
  while (true) {
    const size_t tab = text.find('\t', start);
    const std::string_view piece =
        text.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
    x += textWidth(piece);
    if (tab == std::string_view::npos) return x;
    x = tabAfter(x, piece);
    start = tab + 1;
  }
}

void ReportWriter::printAt(double x, std::string_view text) {
  if (text.empty()) return;
  DrawOperation operation;
  operation.type = DrawOperation::Type::Text;
  operation.x = x;
  operation.y = y_;
  operation.font = font_;
  operation.text = std::string(text);
  add(std::move(operation));
}

void ReportWriter::printTabbed(std::string_view text) {
  size_t start = 0;
  while (true) {
    const size_t tab = text.find('\t', start);
    const std::string_view piece =
        text.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
    printAt(x_, piece);
    x_ += textWidth(piece);
    if (tab == std::string_view::npos) break;
    x_ = tabAfter(x_, piece);
    start = tab + 1;
  }
}

void ReportWriter::drawLine(double x1, double y1, double x2, double y2) {
  DrawOperation operation = spanning(DrawOperation::Type::Line, x1, y1, x2, y2);
  operation.penWidth = penWidth_;
  add(std::move(operation));
}

void ReportWriter::drawIcon(ObjectKind kind, double x1, double y1, double x2, double y2) {
  DrawOperation operation = spanning(DrawOperation::Type::Icon, x1, y1, x2, y2);
  operation.kind = kind;
  add(std::move(operation));
}

double ReportWriter::footerBaseline() const {
  return stream_.pageHeight - margins_.bottom - (lineHeight() - metrics_.ascent(font_));
}

void ReportWriter::printFooterLeft(std::string_view text) {
  const double saved = std::exchange(y_, footerBaseline());
  printAt(margins_.left, text);
  y_ = saved;
}

void ReportWriter::printFooterRight(std::string_view text) {
  const double saved = std::exchange(y_, footerBaseline());
  printAt(stream_.pageWidth - margins_.right - textWidth(text), text);
  y_ = saved;
}

void ReportWriter::add(DrawOperation operation) {
  if (stream_.pages.empty()) stream_.pages.emplace_back();
  stream_.pages.back().operations.push_back(std::move(operation));
}

}  // namespace tavimor::printing
