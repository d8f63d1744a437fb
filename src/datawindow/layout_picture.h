#pragma once
// Where the Layout picture of a DataWindow draws its bands and objects, in screen pixels at
// zoom 1: the bands stacked top to bottom at their heights, each followed by its name bar,
// each object at its x and y within its band, all scaled from the DataWindow's units.

#include <string>
#include <vector>

#include "datawindow/datawindow_model.h"

namespace tavimor {

struct LayoutRect {
  double x = 0, y = 0, width = 0, height = 0;
};

// Below each band's area a bar of kBandBarHeight pixels names it, as the painter draws it,
// so that a band of height 0 is still there to see.
inline constexpr double kBandBarHeight = 14;

struct LayoutBand {
  std::string name;
  LayoutRect area;  // across the whole picture
  LayoutRect bar;
};

struct LayoutBox {
  const DataWindowObject* object = nullptr;
  LayoutRect area;
  std::string label;  // what is written in it: a text's or button's text (before any ~t
                      // expression), a column's name, a compute's expression, a report's DataWindow
};

struct LayoutPicture {
  std::vector<LayoutBand> bands;
  std::vector<LayoutBox> boxes;
  double width = 0;
  double height = 0;
};

// The picture of the model; an object of a band the model does not list (foreground,
// background, a band of a release this reader does not know) is drawn from the top.
LayoutPicture layoutPicture(const DataWindowModel& model);

}  // namespace tavimor
