#pragma once
// The report writer's font measures taken from Qt's fonts on the device the report is drawn
// on, so the layout matches what the printer or the PDF writer draws.

#include <QFont>

#include "printing/font_metrics.h"

class QPaintDevice;

namespace tavimor::printing {

// The Qt font of a report font: selected by name and size (no other style), bold when asked.
QFont qtReportFont(const ReportFont& font);

class QtFontMetrics : public FontMetrics {
 public:
  explicit QtFontMetrics(QPaintDevice& device) : device_(device) {}
  double lineHeight(const ReportFont& font) const override;
  double ascent(const ReportFont& font) const override;
  double textWidth(const ReportFont& font, std::string_view text) const override;

 private:
  QPaintDevice& device_;
};

}  // namespace tavimor::printing
