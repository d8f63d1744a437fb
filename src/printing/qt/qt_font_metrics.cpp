#include "printing/qt/qt_font_metrics.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QString>

namespace tavimor::printing {

QFont qtReportFont(const ReportFont& font) {
  QFont qtFont(QString::fromStdString(font.name));
  qtFont.setPointSizeF(font.size > 0 ? font.size : 8);
  qtFont.setBold(font.bold);
  return qtFont;
}

double QtFontMetrics::lineHeight(const ReportFont& font) const {
  return QFontMetricsF(qtReportFont(font), &device_).lineSpacing() / device_.logicalDpiY();
}

double QtFontMetrics::ascent(const ReportFont& font) const {
  return QFontMetricsF(qtReportFont(font), &device_).ascent() / device_.logicalDpiY();
}

double QtFontMetrics::textWidth(const ReportFont& font, std::string_view text) const {
  const QString qtText = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return QFontMetricsF(qtReportFont(font), &device_).horizontalAdvance(qtText) / device_.logicalDpiX();
}

}  // namespace tavimor::printing
