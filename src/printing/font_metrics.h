#pragma once
// The font measures the report writer lays out with, all in inches. The window layer gives
// the real ones of its fonts; builtInFontMetrics gives fixed ones, the same on every machine.

#include <string_view>

#include "printing/report_stream.h"

namespace tavimor::printing {

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // Distance from one baseline to the next.
  virtual double lineHeight(const ReportFont& font) const = 0;
  // Distance from the top of a line to its baseline.
  virtual double ascent(const ReportFont& font) const = 0;
  virtual double textWidth(const ReportFont& font, std::string_view text) const = 0;
};

// A line of 1.2 × the point size, an ascent of 0.8 of it, and every character (UTF-8 code
// point) 0.6 × the point size wide, bold ones 0.65 ×.
const FontMetrics& builtInFontMetrics();

}  // namespace tavimor::printing
