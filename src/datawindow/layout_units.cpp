/*
 * Maps a units code to pixel factors; under code 2, 500 units make 48 pixels.
 */
#include "datawindow/layout_units.h"

namespace tavimor {

PixelScale pixelScaleOfUnits(int units) {
  switch (units) {
    case 1: return {1.0, 1.0};
    case 2: return {96.0 / 1000.0, 96.0 / 1000.0};
    case 3: return {96.0 / 2540.0, 96.0 / 2540.0};
    default: return {7.0 / 32.0, 1.0 / 4.0};
  }
}

}  // namespace tavimor
