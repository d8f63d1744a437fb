#include "printing/report_text.h"

#include <cstdio>

#include "platform/text/output_field.h"

namespace tavimor::printing {

namespace {

std::string inches(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

std::string fontText(const ReportFont& font) {
  return outputField(font.name) + " " + std::to_string(font.size) + (font.bold ? " bold" : "");
}

std::string operationText(const DrawOperation& operation) {
  std::string start = inches(operation.x) + "\t" + inches(operation.y) + "\t";
  const std::string end = inches(operation.x2) + "\t" + inches(operation.y2) + "\t";
  switch (operation.type) {
    case DrawOperation::Type::Text:
      return start + "text\t" + fontText(operation.font) + "\t" + outputField(operation.text);
    case DrawOperation::Type::Line: return start + "line\t" + end + std::to_string(operation.penWidth);
    case DrawOperation::Type::Icon: return start + "icon\t" + end + kindInfo(operation.kind).iconName;
  }
  return start;
}

}  // namespace

std::string reportStreamText(const ReportStream& stream) {
  std::string text;
  for (size_t page = 0; page < stream.pages.size(); ++page) {
    if (page > 0) text += "\f\n";
    for (const DrawOperation& operation : stream.pages[page].operations)
      text += std::to_string(page + 1) + "\t" + operationText(operation) + "\n";
  }
  return text;
}

}  // namespace tavimor::printing
