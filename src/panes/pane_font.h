#pragma once
// The QFont of a font as the core keeps it: name, point size and style flags.

#include <QFont>
#include <cstdint>
#include <string>

#include "settings/settings.h"

namespace tavimor {

// A size of 0 or less (a damaged settings value) gives 8 points.
QFont paneFont(const std::string& name, int pointSize, uint8_t style);
inline QFont paneFont(const FontRecord& font) { return paneFont(font.name, font.size, font.style); }
inline QFont paneFont(const PaneSettings& placement) {
  return paneFont(placement.FontName, placement.FontSize, placement.FontStyle);
}

}  // namespace tavimor
