#pragma once
// The report writer's font measures taken from Qt's fonts on the device the report is drawn
// on, so the layout matches what the printer or the PDF writer draws.

#include <QFont>
#include <QFontMetricsF>
#include <optional>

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
  // The measures of the font; those of the last font asked are kept, as reports ask for
  // one font many times in a row.
  const QFontMetricsF& measures(const ReportFont& font) const;

  QPaintDevice& device_;
  mutable ReportFont lastFont_;
  mutable std::optional<QFontMetricsF> lastMeasures_;
};

}  // namespace tavimor::printing
