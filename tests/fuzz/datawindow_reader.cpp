// Fuzz target: the input is the exported source of a DataWindow object, read into its model
// as the DataWindows window and tavimor-cli read it. A malformed source must give a fault
// that names a place in it, never a crash or a hang.

#include "datawindow/datawindow_reader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "datawindow/layout_picture.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tavimor;
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  const DataWindowModel model = readDataWindow(source);
  if (model.error) {
    const long lines = 1 + std::count(source.begin(), source.end(), '\n');
    if (model.error->line < 1 || model.error->line > lines || model.error->column < 1)
      fuzzing::fail("the fault names no place in the source");
  }
  const LayoutPicture picture = layoutPicture(model);
  if (picture.boxes.size() != model.objects.size()) fuzzing::fail("an object is missing from the picture");
  return 0;
}
