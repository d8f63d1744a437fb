#pragma once
// The "Fonts" tab of the Preferences dialog: eight font records, indexed like its "Panes"
// list, a changed flag for each, and the rules for showing and editing one. Only records
// whose flag is set are applied by Save Settings.

#include <array>
#include <cstddef>
#include <string>

#include "settings/settings.h"

namespace tavimor {

inline constexpr size_t kFontRecordCount = 8;
// Record 0 is the default font, 1 to 5 the browser panes (kBrowserPaneSections order),
// 6 and 7 the print fonts.
inline constexpr std::array<const char*, kFontRecordCount> kFontRecordCaptions = {
    "Default", "Classes", "Variables", "Functions", "Hierarchy", "Script", "Print Header/Footer", "Print Detail"};
inline constexpr size_t kDefaultFontRecord = 0;
inline constexpr size_t kFirstPaneFontRecord = 1;
inline constexpr size_t kLastPaneFontRecord = 5;
inline constexpr size_t kPrintHeaderFontRecord = 6;
inline constexpr size_t kPrintDetailFontRecord = 7;

// What the font controls show: the name edit, the size edit's text, the four style boxes
// and "Use Default".
struct FontControls {
  std::string name;
  std::string size;
  uint8_t style = 0;  // FontStyleFlag bits
  bool useDefault = false;
  bool operator==(const FontControls&) const = default;
};

class PreferenceFonts {
 public:
  using Records = std::array<PaneSettings, kFontRecordCount>;

  // Entering the tab: the records as they are now; edits of an earlier visit are dropped.
  void enterTab(const Records& records);

  // Shows record `index` (it becomes the current record): a record that follows the default
  // font takes a copy of record 0, keeping "default" as its choice. Record 0 never follows
  // another font.
  FontControls show(size_t index);

  // FontChange of the current record from the controls: the record takes their font, or,
  // with "Use Default" ticked, a copy of record 0 with the choice "default", and is marked
  // changed. False, and nothing recorded, when the size edit is empty.
  bool change(const FontControls& controls);

  // The size edit takes only the digits and Backspace; any other key beeps and is dropped.
  static bool sizeKeyAccepted(char32_t key);

  size_t current() const { return current_; }
  const PaneSettings& record(size_t index) const { return records_.at(index); }
  bool changed(size_t index) const { return changed_.at(index); }

 private:
  Records records_;
  std::array<bool, kFontRecordCount> changed_{};
  PaneSettings working_;  // the record being built by change()
  size_t current_ = kDefaultFontRecord;
};

}  // namespace tavimor
