/*
 * Turns the settings' name, size and style bits into a QFont and reads the bits back from one; the
 * record overloads pass their fields to the first function, so its size fallback covers them.
 */
#include "window/qt_font.h"

namespace tavimor {

QFont toQFont(const std::string& name, int pointSize, uint8_t style) {
  QFont font(QString::fromStdString(name));
  font.setPointSize(pointSize > 0 ? pointSize : 8);
  font.setBold(style & FontBold);
  font.setItalic(style & FontItalic);
  font.setUnderline(style & FontUnderline);
  font.setStrikeOut(style & FontStrikeOut);
  return font;
}

QFont toQFont(const PaneSettings& record) { return toQFont(record.FontName, record.FontSize, record.FontStyle); }

QFont toQFont(const FontRecord& font) { return toQFont(font.name, font.size, font.style); }

// QFont::bold() holds for any weight above medium, so a demi-bold font comes back as plain
// FontBold.
uint8_t fontStyleOf(const QFont& font) {
  uint8_t style = 0;
  if (font.bold()) style |= FontBold;
  if (font.italic()) style |= FontItalic;
  if (font.underline()) style |= FontUnderline;
  if (font.strikeOut()) style |= FontStrikeOut;
  return style;
}

}  // namespace tavimor
