// Where the Layout picture draws bands and objects, in each unit of measure, and what the SQL
// and Source tabs colour.

#include "datawindow/layout_picture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "datawindow/datawindow_reader.h"
#include "datawindow/source_highlighting.h"

namespace tavimor {
namespace {

// Builds the same small layout for any unit code, so a test can compare how identical numbers are
// drawn. The objects are a text, a column and a line, in that order, which gives the indexes used
// on boxes.
std::string source(int units) {
  return "release 9;\ndatawindow(units=" + std::to_string(units) +
         " )\nheader(height=40 )\ndetail(height=80 )\nfooter(height=0 )\n"
         "text(band=header text=\"Name~tupper(name)\" x=\"10\" y=\"4\" height=\"20\" width=\"100\" name=t_1 )\n"
         "column(band=detail id=1 x=\"320\" y=\"8\" height=\"64\" width=\"640\" name=emp_name )\n"
         "line(band=footer x1=\"0\" y1=\"0\" x2=\"96\" y2=\"0\" name=l_1 )\n";
}

// With units=1 the source numbers are already pixels. Each band's bar follows its area and pushes
// the next band down, so the footer's bar lies at 40 + 80 plus two bars, even though the footer
// itself has no height.
TEST(LayoutPicture, BandsStackWithTheirBarsAndObjectsSitInTheirBand) {
  const LayoutPicture picture = layoutPicture(readDataWindow(source(1)));  // pixels
  ASSERT_EQ(picture.bands.size(), 3u);
  EXPECT_EQ(picture.bands[0].area.y, 0);
  EXPECT_EQ(picture.bands[0].bar.y, 40);
  EXPECT_EQ(picture.bands[1].area.y, 40 + kBandBarHeight);
  EXPECT_EQ(picture.bands[2].area.height, 0);
  EXPECT_EQ(picture.bands[2].bar.y, 120 + 2 * kBandBarHeight);
  ASSERT_EQ(picture.boxes.size(), 3u);
  EXPECT_EQ(picture.boxes[0].label, "Name");  // the expression after ~t is not shown
  EXPECT_EQ(picture.boxes[1].label, "emp_name");
  EXPECT_EQ(picture.boxes[1].area.x, 320);
  EXPECT_EQ(picture.boxes[1].area.y, 40 + kBandBarHeight + 8);
  // The widest reach sets the width: the column ends at 320 + 640 = 960. The bands are drawn
  // across that full width.
  EXPECT_EQ(picture.width, 960);
  EXPECT_EQ(picture.bands[1].area.width, 960);
}

// Unit 0 scales differently by direction: x=320 becomes 320 * 7 / 32 = 70, while the height 40
// becomes 40 / 4 = 10. The other units use one factor for both, with 96 pixels to 1000 units for 2
// and to 2540 units for 3.
TEST(LayoutPicture, UnitsScaleToScreenPixels) {
  struct Case {
    int units;
    double columnX;       // x=320
    double headerHeight;  // 40
  };
  const Case cases[] = {
      {0, 320 * 7.0 / 32, 10}, {1, 320, 40}, {2, 320 * 0.096, 40 * 0.096}, {3, 320 * 96 / 2540.0, 40 * 96 / 2540.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    const LayoutPicture picture = layoutPicture(readDataWindow(source(c.units)));
    EXPECT_DOUBLE_EQ(picture.boxes[1].area.x, c.columnX);
    EXPECT_DOUBLE_EQ(picture.bands[0].area.height, c.headerHeight);
  }
}

// Writes each span as its text, a colon and the number of its kind, so the expected strings depend
// on the order of the enum's values.
std::string coloured(const std::vector<HighlightSpan>& spans, std::string_view line) {
  std::string text;
  for (const HighlightSpan& span : spans)
    text += std::string(line.substr(span.start, span.length)) + ":" + std::to_string(static_cast<int>(span.kind)) + " ";
  return text;
}

// Text without a span, such as a.x or the unquoted detail, is missing from the result. A doubled
// quote in SQL and a tilde quote in DataWindow source stay inside one string span.
TEST(SourceHighlighting, SqlAndDataWindowSource) {
  const std::string sql = "SELECT a.x, 'it''s' FROM t WHERE n > 10 -- note";
  EXPECT_EQ(coloured(sqlHighlights(sql), sql), "SELECT:0 'it''s':2 FROM:0 WHERE:0 10:3 -- note:4 ");
  const std::string dw = "text(band=detail text=\"a ~\"b~\"\" x=\"9\" )";
  EXPECT_EQ(coloured(dataWindowSourceHighlights(dw), dw), "text:0 band:1 text:1 \"a ~\"b~\"\":2 x:1 \"9\":2 ");
}

}  // namespace
}  // namespace tavimor
