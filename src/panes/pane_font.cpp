#include "panes/pane_font.h"

namespace tavimor {

QFont paneFont(const std::string& name, int pointSize, uint8_t style) {
  QFont font(QString::fromStdString(name));
  font.setPointSize(pointSize > 0 ? pointSize : 8);
  font.setBold(style & FontBold);
  font.setItalic(style & FontItalic);
  font.setUnderline(style & FontUnderline);
  font.setStrikeOut(style & FontStrikeOut);
  return font;
}

}  // namespace tavimor
