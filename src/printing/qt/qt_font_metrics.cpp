#include "printing/qt/qt_font_metrics.h"

#include <QPaintDevice>
#include <QString>

namespace tavimor::printing {

QFont qtReportFont(const ReportFont& font) {
  QFont qtFont(QString::fromStdString(font.name));
  qtFont.setPointSizeF(font.size > 0 ? font.size : 8);
  qtFont.setBold(font.bold);
  return qtFont;
}

const QFontMetricsF& QtFontMetrics::measures(const ReportFont& font) const {
  if (!lastMeasures_ || !(font == lastFont_)) {
    lastFont_ = font;
    lastMeasures_.emplace(qtReportFont(font), &device_);
  }
  return *lastMeasures_;
}

double QtFontMetrics::lineHeight(const ReportFont& font) const {
  return measures(font).lineSpacing() / device_.logicalDpiY();
}

double QtFontMetrics::ascent(const ReportFont& font) const { return measures(font).ascent() / device_.logicalDpiY(); }

double QtFontMetrics::textWidth(const ReportFont& font, std::string_view text) const {
  const QString qtText = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return measures(font).horizontalAdvance(qtText) / device_.logicalDpiX();
}

}  // namespace tavimor::printing
