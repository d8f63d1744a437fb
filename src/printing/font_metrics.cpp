#include "printing/font_metrics.h"

namespace tavimor::printing {

namespace {

constexpr double kPointsPerInch = 72;

size_t codePointCount(std::string_view text) {
  size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

class BuiltInFontMetrics : public FontMetrics {
 public:
  double lineHeight(const ReportFont& font) const override { return 1.2 * font.size / kPointsPerInch; }
  double ascent(const ReportFont& font) const override { return 0.8 * lineHeight(font); }
  double textWidth(const ReportFont& font, std::string_view text) const override {
    const double perCharacter = (font.bold ? 0.65 : 0.6) * font.size / kPointsPerInch;
    return perCharacter * static_cast<double>(codePointCount(text));
  }
};

}  // namespace

const FontMetrics& builtInFontMetrics() {
  static const BuiltInFontMetrics metrics;
  return metrics;
}

}  // namespace tavimor::printing
