#include "printing/text_report.h"

namespace tavimor::printing {

namespace {

constexpr int kTabStops = 20;

std::vector<std::string_view> paragraphsOf(std::string_view text) {
  std::vector<std::string_view> paragraphs;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    std::string_view paragraph =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (paragraph.ends_with('\r')) paragraph.remove_suffix(1);
    if (end == std::string_view::npos) {
      if (!paragraph.empty() || paragraphs.empty()) paragraphs.push_back(paragraph);
      return paragraphs;
    }
    paragraphs.push_back(paragraph);
    start = end + 1;
  }
}

// The length of the longest start of text, cut at a code point boundary, that fits; at
// least one code point, so every line makes progress.
size_t fittingPrefix(const ReportWriter& writer, std::string_view text, double left, double right) {
  size_t fits = 0;
  for (size_t end = 1; end <= text.size(); ++end) {
    if (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) continue;
    if (writer.endOfTabbed(left, text.substr(0, end)) > right + 1e-9) break;
    fits = end;
  }
  if (fits > 0) return fits;
  size_t end = 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return end;
}

void wrapParagraph(const ReportWriter& writer, std::string_view rest, double left, double right,
                   std::vector<std::string>& lines) {
  while (true) {
    if (writer.endOfTabbed(left, rest) <= right + 1e-9) {
      lines.emplace_back(rest);
      return;
    }
    const size_t fits = fittingPrefix(writer, rest, left, right);
    // Break after the last blank that fits, when there is one past the line's start.
    size_t cut = fits;
    const size_t blank = rest.substr(0, fits + 1).find_last_of(' ');
    if (blank != std::string_view::npos && blank > 0 && blank <= fits) cut = blank;
    std::string_view line = rest.substr(0, cut);
    while (line.ends_with(' ')) line.remove_suffix(1);
    lines.emplace_back(line);
    rest.remove_prefix(cut);
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    if (rest.empty()) return;
  }
}

}  // namespace

std::vector<std::string> wrapText(const ReportWriter& writer, std::string_view text, double left, double right) {
  std::vector<std::string> lines;
  for (std::string_view paragraph : paragraphsOf(text)) wrapParagraph(writer, paragraph, left, right, lines);
  return lines;
}

void TextReport::addTabs(ReportWriter& writer) const {
  writer.clearTabs();
  const double step = writer.textWidth("   ");
  for (int i = 1; i <= kTabStops; ++i) writer.addTab(writer.margins().left + i * step);
}

void TextReport::beforePrinting(ReportWriter& writer) {
  FramedReport::beforePrinting(writer);
  writer.selectFont(frame().detailFont);
  addTabs(writer);
  lines_ = wrapText(writer, text_, writer.margins().left, writer.pageWidth() - writer.margins().right);
  nextLine_ = 0;
}

bool TextReport::printPage(ReportWriter& writer) {
  writer.selectFont(frame().detailFont);
  addTabs(writer);
  writer.home();
  // A line goes on every page even when none fits, so a font taller than the page still
  // ends the report.
  const size_t first = nextLine_;
  while ((writer.linesLeft() >= 1 || nextLine_ == first) && nextLine_ < lines_.size()) {
    writer.printTabbedLine(lines_[nextLine_]);
    ++nextLine_;
  }
  return nextLine_ < lines_.size();
}

}  // namespace tavimor::printing
