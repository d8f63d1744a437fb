#pragma once
// A laid-out report: pages of drawing operations in inches from the page's top-left corner,
// ready for a renderer to draw on any device.

#include <string>
#include <vector>

#include "model/kind_table.h"

namespace tavimor::printing {

struct ReportFont {
  std::string name = "Arial";
  int size = 8;  // points
  bool bold = false;
  bool operator==(const ReportFont&) const = default;
};

struct DrawOperation {
  enum class Type { Text, Line, Icon };
  Type type = Type::Text;
  double x = 0;  // text: start of the baseline; line: start; icon: top-left of its rectangle
  double y = 0;
  double x2 = 0;  // line: end; icon: bottom-right of its rectangle
  double y2 = 0;
  ReportFont font;      // text only
  std::string text;     // text only, UTF-8
  int penWidth = 0;     // line only, in device dots of a 600 dpi printer
  ObjectKind kind = 0;  // icon only
  bool operator==(const DrawOperation&) const = default;
};

struct ReportPage {
  std::vector<DrawOperation> operations;
};

struct ReportStream {
  double pageWidth = 8.5;  // inches
  double pageHeight = 11;
  std::vector<ReportPage> pages;
};

}  // namespace tavimor::printing
