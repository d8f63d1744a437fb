#pragma once
// The fonts of the settings as Qt fonts: name, point size and the style flags.

#include <QFont>
#include <cstdint>
#include <string>

#include "settings/settings.h"

namespace tavimor {

// A size of 0 or less (a size edit holding "0") shows as 8 points.
QFont toQFont(const std::string& name, int pointSize, uint8_t style);
QFont toQFont(const PaneSettings& record);
QFont toQFont(const FontRecord& font);

// The FontStyleFlag bits of a Qt font.
uint8_t fontStyleOf(const QFont& font);

}  // namespace tavimor
