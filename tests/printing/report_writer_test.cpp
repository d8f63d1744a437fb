#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "printing/report_text.h"
#include "printing/row_report.h"
#include "printing/text_report.h"

namespace tavimor::printing {

namespace {

// Round numbers: a line of 0.25 inch, its baseline 0.2 down, every character 0.1 wide.
class UniformMetrics : public FontMetrics {
 public:
  double lineHeight(const ReportFont&) const override { return 0.25; }
  double ascent(const ReportFont&) const override { return 0.2; }
  double textWidth(const ReportFont&, std::string_view text) const override { return 0.1 * text.size(); }
};

// As UniformMetrics, but a bold font (the header's) has a line of 0.15 with its baseline 0.12
// down, so the header and its rule end above the body.
class FixedMetrics : public UniformMetrics {
 public:
  double lineHeight(const ReportFont& font) const override { return font.bold ? 0.15 : 0.25; }
  double ascent(const ReportFont& font) const override { return font.bold ? 0.12 : 0.2; }
};

const FixedMetrics metrics;

ReportFrame frameOf(std::string title, bool scriptHeader = false) {
  ReportFrame frame;
  frame.appTitle = "demo.pbl(demo)";
  frame.library = "n/a";
  frame.title = std::move(title);
  frame.headerFont = {"Arial", 10, true};
  frame.detailFont = {"Courier", 9, false};
  frame.printedAt = encodeDateTime({2026, 12, 24, 14, 5, 0});
  frame.scriptHeader = scriptHeader;
  return frame;
}

class NumberedRows : public RowReport {
 public:
  explicit NumberedRows(size_t count) : RowReport(frameOf("Rows")), count_(count) {}

 protected:
  void addTabs(ReportWriter& writer) const override { writer.addTab(writer.margins().left + 2); }
  size_t rowCount() const override { return count_; }
  void printRow(ReportWriter& writer, size_t row) const override {
    writer.printTabbedLine("row " + std::to_string(row + 1) + "\tright");
  }

 private:
  size_t count_;
};

std::vector<std::string> textsOf(const ReportPage& page) {
  std::vector<std::string> texts;
  for (const DrawOperation& operation : page.operations)
    if (operation.type == DrawOperation::Type::Text) texts.push_back(operation.text);
  return texts;
}

const DrawOperation* findText(const ReportPage& page, const std::string& text) {
  for (const DrawOperation& operation : page.operations)
    if (operation.type == DrawOperation::Type::Text && operation.text == text) return &operation;
  return nullptr;
}

ReportStream layOut(ReportSource& source) { return ReportWriter(metrics).run(source); }

// The first page's body runs from 1 inch to 0.75 above the bottom, later pages' to 0.7:
// 37 lines of 0.25 on both of a letter page.
constexpr size_t kRowsOnAPage = 37;

}  // namespace

TEST(ReportDate, TwelveHourFormWithAmOrPm) {
  struct Case {
    DateTimeParts time;
    const char* text;
  };
  const Case cases[] = {
      {{1999, 3, 14, 14, 5, 0}, "03/14/1999 at 02:05 PM"},
      {{2026, 12, 24, 0, 7, 0}, "12/24/2026 at 12:07 AM"},
      {{2026, 1, 2, 12, 0, 0}, "01/02/2026 at 12:00 PM"},
      {{2026, 1, 2, 11, 59, 0}, "01/02/2026 at 11:59 AM"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatReportDate(encodeDateTime(c.time)), c.text);
}

TEST(ReportFrame, HeaderLinesRuleAndFooterOnEveryPage) {
  NumberedRows report(kRowsOnAPage + 1);
  const ReportStream stream = layOut(report);
  ASSERT_EQ(stream.pages.size(), 2u);
  for (const ReportPage& page : stream.pages) {
    const DrawOperation* application = findText(page, "Application: demo.pbl(demo)");
    const DrawOperation* library = findText(page, "PBL: n/a");
    const DrawOperation* title = findText(page, "Rows");
    ASSERT_TRUE(application && library && title);
    EXPECT_DOUBLE_EQ(application->x, 0.5);
    EXPECT_DOUBLE_EQ(application->y, 0.52);  // top margin 0.4 + ascent
    EXPECT_DOUBLE_EQ(library->y, 0.67);
    EXPECT_DOUBLE_EQ(title->y, 0.82);
    EXPECT_EQ(title->font, (ReportFont{"Arial", 10, true}));
    const auto rule = std::find_if(page.operations.begin(), page.operations.end(),
                                   [](const DrawOperation& op) { return op.type == DrawOperation::Type::Line; });
    ASSERT_NE(rule, page.operations.end());
    EXPECT_DOUBLE_EQ(rule->y, 0.9);
    EXPECT_DOUBLE_EQ(rule->x, 0.5);
    EXPECT_DOUBLE_EQ(rule->x2, 8.0);
    EXPECT_EQ(rule->penWidth, 5);
  }
  const DrawOperation* page2 = findText(stream.pages[1], "Page 2");
  const DrawOperation* date = findText(stream.pages[1], "12/24/2026 at 02:05 PM");
  ASSERT_TRUE(page2 && date);
  EXPECT_DOUBLE_EQ(page2->x, 0.5);
  EXPECT_DOUBLE_EQ(page2->y, 11 - 0.4 - 0.03);  // the line's bottom on the bottom margin
  EXPECT_DOUBLE_EQ(date->x + 0.1 * date->text.size(), 8.0);
  EXPECT_DOUBLE_EQ(date->y, page2->y);
}

TEST(ReportFrame, ScriptHeaderDrawsItsRuleALineLowerLessATenth) {
  TextReport report(frameOf("Script", true), "x");
  const ReportStream stream = layOut(report);
  for (const DrawOperation& op : stream.pages.at(0).operations) {
    if (op.type == DrawOperation::Type::Line) {
      EXPECT_DOUBLE_EQ(op.y, 0.82 + 0.15 - 0.1);
    }
  }
}

TEST(ReportFrame, AHeaderReachingDownToTheBodyHasTheBodyStartBelowItsRule) {
  // With the header's lines as tall as the body's the title's baseline is at 1.1 and the rule
  // at 1.18, below the body's top of 1 inch: the body starts 0.08 below the rule, on every page,
  // and the rows that fit are one fewer.
  const UniformMetrics uniform;
  NumberedRows report(kRowsOnAPage);
  const ReportStream stream = ReportWriter(uniform).run(report);
  ASSERT_EQ(stream.pages.size(), 2u);
  for (const ReportPage& page : stream.pages) {
    const auto rule = std::find_if(page.operations.begin(), page.operations.end(),
                                   [](const DrawOperation& op) { return op.type == DrawOperation::Type::Line; });
    ASSERT_NE(rule, page.operations.end());
    EXPECT_DOUBLE_EQ(rule->y, 1.18);
  }
  const DrawOperation* first = findText(stream.pages[0], "row 1");
  ASSERT_TRUE(first);
  EXPECT_DOUBLE_EQ(first->y - 0.2, 1.18 + 0.08);
  EXPECT_TRUE(findText(stream.pages[0], "row 35"));
  const DrawOperation* second = findText(stream.pages[1], "row 36");
  ASSERT_TRUE(second);
  EXPECT_DOUBLE_EQ(second->y - 0.2, 1.18 + 0.08);
}

TEST(RowReport, PagesHoldTheRowsThatFit) {
  struct Case {
    size_t rows;
    std::vector<size_t> rowsPerPage;
  };
  const Case cases[] = {
      {0, {0}},
      {kRowsOnAPage, {kRowsOnAPage}},
      {kRowsOnAPage + 1, {kRowsOnAPage, 1}},
      {2 * kRowsOnAPage + 1, {kRowsOnAPage, kRowsOnAPage, 1}},
  };
  for (const Case& c : cases) {
    NumberedRows report(c.rows);
    const ReportStream stream = layOut(report);
    ASSERT_EQ(stream.pages.size(), c.rowsPerPage.size()) << c.rows;
    size_t first = 1;
    for (size_t page = 0; page < stream.pages.size(); ++page) {
      const std::vector<std::string> texts = textsOf(stream.pages[page]);
      // three header lines, two per row, two footer texts
      ASSERT_EQ(texts.size(), 3 + 2 * c.rowsPerPage[page] + 2) << c.rows << " page " << page + 1;
      if (c.rowsPerPage[page] > 0) {
        EXPECT_EQ(texts[3], "row " + std::to_string(first));
      }
      first += c.rowsPerPage[page];
    }
  }
}

TEST(RowReport, AFontTallerThanThePagePrintsARowOrLineAPage) {
  ReportFrame frame = frameOf("Tall");
  frame.detailFont.size = 2000;  // 33 inches a line
  class ThreeRows : public RowReport {
   public:
    using RowReport::RowReport;

   protected:
    void addTabs(ReportWriter&) const override {}
    size_t rowCount() const override { return 3; }
    void printRow(ReportWriter& writer, size_t) const override { writer.printTabbedLine("row"); }
  };
  ThreeRows rows(frame);
  EXPECT_EQ(ReportWriter(builtInFontMetrics()).run(rows).pages.size(), 3u);
  TextReport text(frame, "a\r\nb");
  EXPECT_EQ(ReportWriter(builtInFontMetrics()).run(text).pages.size(), 2u);
}

TEST(ReportFrame, AFontSizeBelowOnePointPrintsAtOnePoint) {
  PaneSettings settings;
  settings.FontSize = 0;
  EXPECT_EQ(reportFont(settings).size, 1);
  settings.FontSize = 12;
  settings.FontStyle = FontBold | FontItalic;
  EXPECT_EQ(reportFont(settings), (ReportFont{"Arial", 12, true}));
}

TEST(RowReport, ALastRowThatFitsExactlyStaysOnItsPage) {
  NumberedRows report(kRowsOnAPage);
  const ReportStream stream = layOut(report);
  const DrawOperation* last = findText(stream.pages.at(0), "row 37");
  ASSERT_TRUE(last);
  EXPECT_DOUBLE_EQ(last->y - 0.2 + 0.25, 11 - 0.75);  // its line ends on the bottom margin
}

TEST(ReportWriter, TabsGoToTheNextStopAndPastTheLastOneBlankFurther) {
  NumberedRows report(1);
  ReportWriter writer(metrics);
  writer.setMargins({0.5, 0.5, 1, 0.75});
  writer.addTab(1.5);
  writer.addTab(3);
  struct Case {
    double from;
    double to;
  };
  const Case cases[] = {{0.5, 1.5}, {1.5, 3}, {2.9, 3}, {3, 3.1}, {4, 4.1}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(writer.nextTab(c.from), c.to) << c.from;

  const ReportStream stream = layOut(report);
  const DrawOperation* right = findText(stream.pages.at(0), "right");
  ASSERT_TRUE(right);
  EXPECT_DOUBLE_EQ(right->x, 2.5);
}

TEST(ReportWriter, ATabAfterTextLeavesAtLeastABlankBeforeTheNextPiece) {
  // One line of tabbed text, the left margin at 0.5 and stops 0.3 apart from there.
  class TabbedLine : public ReportSource {
   public:
    explicit TabbedLine(std::string text) : text_(std::move(text)) {}
    void beforePrinting(ReportWriter& writer) override {
      writer.setMargins({0.5, 0.5, 1, 0.75});
      for (int i = 1; i <= 10; ++i) writer.addTab(0.5 + 0.3 * i);
    }
    void printHeader(ReportWriter&) override {}
    bool printPage(ReportWriter& writer) override {
      writer.home();
      writer.printTabbed(text_);
      EXPECT_NEAR(writer.x(), writer.endOfTabbed(0.5, text_), 1e-9) << "the layout measures as it prints";
      return false;
    }
    void printFooter(ReportWriter&) override {}

   private:
    std::string text_;
  };
  // Every character is 0.1 wide, a blank too.
  struct Case {
    const char* text;
    std::vector<double> xs;  // where each piece is drawn
  } cases[] = {
      {"\tab\tx", {0.8, 1.4}},          // ends 0.1 short of the stop 1.1: the next one
      {"\tabc\tx", {0.8, 1.4}},         // ends on the stop 1.1: the next one
      {"\ta\tx", {0.8, 1.1}},           // ends 0.2 short: that stop
      {"\t\tx", {1.1}},                 // leading tabs go stop by stop
      {"string\tls_year", {0.5, 1.4}},  // ends 1.1, on a stop
  };
  for (const Case& c : cases) {
    ReportWriter writer(metrics);
    TabbedLine line(c.text);
    const ReportStream stream = writer.run(line);
    std::vector<double> xs;
    for (const DrawOperation& operation : stream.pages.at(0).operations)
      if (operation.type == DrawOperation::Type::Text) xs.push_back(operation.x);
    ASSERT_EQ(xs.size(), c.xs.size()) << c.text;
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-9) << c.text << " piece " << i;
  }
}

TEST(TextReport, WrapsAtBlanksAndCutsWordsTooLongForALine) {
  ReportWriter writer(metrics);
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  // 1 inch between the edges: ten characters
  const Case cases[] = {
      {"short", {"short"}},
      {"one two three four", {"one two", "three four"}},
      {"abcdefghijklmno", {"abcdefghij", "klmno"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"exactly10c next", {"exactly10c", "next"}},
      {"", {""}},
      {"line\r\n", {"line"}},
  };
  for (const Case& c : cases) EXPECT_EQ(wrapText(writer, c.text, 0.5, 1.5), c.lines) << c.text;
}

TEST(TextReport, LinesContinueOnTheNextPage) {
  std::string text;
  for (int i = 1; i <= 40; ++i) text += "line " + std::to_string(i) + "\r\n";
  TextReport report(frameOf("Script", true), text);
  const ReportStream stream = layOut(report);
  ASSERT_EQ(stream.pages.size(), 2u);
  const std::vector<std::string> second = textsOf(stream.pages[1]);
  EXPECT_EQ(second.at(3), "line " + std::to_string(kRowsOnAPage + 1));
  EXPECT_EQ(second.at(second.size() - 3), "line 40");
}

TEST(ReportText, OneLinePerOperationAndAFormFeedBetweenPages) {
  NumberedRows report(kRowsOnAPage + 1);
  const std::string text = reportStreamText(layOut(report));
  EXPECT_NE(text.find("1\t0.500\t0.520\ttext\tArial 10 bold\tApplication: demo.pbl(demo)\n"), std::string::npos);
  EXPECT_NE(text.find("1\t0.500\t0.900\tline\t8.000\t0.900\t5\n"), std::string::npos);
  EXPECT_NE(text.find("\n\f\n2\t"), std::string::npos);
  EXPECT_NE(text.find("2\t0.500\t10.570\ttext\tArial 10 bold\tPage 2\n"), std::string::npos);
}

TEST(ReportText, ControlCharactersOfATextAreEscapedSoEachOperationStaysOneLine) {
  TextReport report(frameOf("Script", true), "if a then\x1b]0;owned\x07\r\n");
  const std::string text = reportStreamText(layOut(report));
  EXPECT_NE(text.find("\tif a then\\x1b]0;owned\\x07\n"), std::string::npos) << text;
  EXPECT_EQ(text.find('\x1b'), std::string::npos);
}

}  // namespace tavimor::printing
