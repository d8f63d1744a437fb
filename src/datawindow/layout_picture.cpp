/*
 * Places a model's bands first, stacked by a running top, and then its objects, which need the
 * finished band positions. The picture's extent grows with each box, so the bands get their width
 * last. Boxes point into the model, which must outlive the picture.
 */
#include "datawindow/layout_picture.h"

#include <algorithm>

#include "datawindow/layout_units.h"

namespace tavimor {
namespace {

// The text a DataWindow shows by default: a value before its ~t expression.
std::string shownText(const DataWindowObject& object) {
  const std::string& text = object.kind == "column" ? object.name : object.text;
  return text.substr(0, text.find('\t'));
}

}  // namespace

LayoutPicture layoutPicture(const DataWindowModel& model) {
  const PixelScale scale = pixelScaleOfUnits(model.units);
  LayoutPicture picture;
  double top = 0;
  for (const DataWindowBand& band : model.bands) {
    const double height = std::max(0, band.height) * scale.y;
    picture.bands.push_back({band.name, {0, top, 0, height}, {0, top + height, 0, kBandBarHeight}});
    // With units 1, a band of height 100 puts the next one at 114.
    top += height + kBandBarHeight;
  }
  picture.height = top;
  for (const DataWindowObject& object : model.objects) {
    double bandTop = 0;
    // There is no break, so of bands sharing a name the last places the object; without a match
    // bandTop stays 0.
    for (const LayoutBand& band : picture.bands)
      if (band.name == object.band) bandTop = band.area.y;
    LayoutBox box{&object,
                  {object.x * scale.x, bandTop + object.y * scale.y, std::max(0, object.width) * scale.x,
                   std::max(0, object.height) * scale.y},
                  shownText(object)};
    picture.width = std::max(picture.width, box.area.x + box.area.width);
    picture.height = std::max(picture.height, box.area.y + box.area.height);
    picture.boxes.push_back(std::move(box));
  }
  for (LayoutBand& band : picture.bands) band.area.width = band.bar.width = picture.width;
  return picture;
}

}  // namespace tavimor
