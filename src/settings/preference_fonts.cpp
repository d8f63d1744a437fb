#include "settings/preference_fonts.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace tavimor {

namespace {
constexpr const char* kDefaultChoice = "default";

// The size edit holds digits only; a size beyond the record's range keeps its largest value.
int16_t fontSizeOf(const std::string& digits) {
  int value = 0;
  auto [rest, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error == std::errc::result_out_of_range || value > std::numeric_limits<int16_t>::max())
    return std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(std::max(value, 0));
}
}  // namespace

void PreferenceFonts::enterTab(const Records& records) {
  records_ = records;
  changed_.fill(false);
  current_ = kDefaultFontRecord;
}

FontControls PreferenceFonts::show(size_t index) {
  current_ = index;
  PaneSettings& record = records_.at(index);
  FontControls controls;
  if (index == kDefaultFontRecord) {
    record.FontChoice = record.FontName;
  } else if (record.FontChoice == kDefaultChoice) {
    record = records_[kDefaultFontRecord];
    record.FontChoice = kDefaultChoice;
    controls.useDefault = true;
  }
  controls.name = record.FontName;
  controls.size = std::to_string(record.FontSize);
  controls.style = record.FontStyle;
  return controls;
}

bool PreferenceFonts::change(const FontControls& controls) {
  if (controls.size.empty()) return false;
  working_.FontName = controls.name;
  working_.FontSize = fontSizeOf(controls.size);
  working_.FontStyle = controls.style;
  if (controls.useDefault && current_ != kDefaultFontRecord) {
    working_ = records_[kDefaultFontRecord];
    working_.FontChoice = kDefaultChoice;
  } else {
    working_.FontChoice = working_.FontName;
  }
  records_[current_] = working_;
  changed_[current_] = true;
  return true;
}

bool PreferenceFonts::sizeKeyAccepted(char32_t key) { return (key >= U'0' && key <= U'9') || key == U'\b'; }

}  // namespace tavimor
