#pragma once
// The DataWindow's units= as screen pixels at 96 dots per inch: PowerBuilder units (a 32nd of
// the system font's average character width across, a 64th of its height down: 7/32 and 1/4 of
// a pixel), pixels, thousandths of an inch, thousandths of a centimetre.

namespace tavimor {

struct PixelScale {
  double x = 1.0;  // pixels per unit across
  double y = 1.0;  // pixels per unit down
};

// The scale of units= code 0 to 3; an unknown code counts as PowerBuilder units.
PixelScale pixelScaleOfUnits(int units);

}  // namespace tavimor
