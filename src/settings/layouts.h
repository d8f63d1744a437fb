#pragma once
// Named pane layouts: the positions and sizes of the five browser panes, the main window and
// the Select Application pane, kept in section "Layouts" of the settings file. Key "Names"
// lists the layouts, each name followed by a comma; each layout is a key of its own whose
// value holds 28 values, each followed by a comma: left, top, height and width of each
// window in FormSectionNames order ("?" for a value its section lacked).
//
// Every action writes the settings file at once, in one replacement; a refused write is
// reported by the settings store and changes nothing.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "settings/form_geometry.h"
#include "settings/settings_record.h"
#include "settings/window_sections.h"

namespace tavimor {

inline constexpr const char* kLayoutsSection = "Layouts";
inline constexpr const char* kLayoutNamesKey = "Names";
// The built-in layout, stored under the key "Default" when the settings file has no list.
inline constexpr const char* kDefaultLayoutName = "Default";
inline constexpr const char* DefaultLayout =
    "0,0,186,220,220,0,186,210,430,0,186,202,0,186,197,220,220,186,197,412,0,0,480,640,0,0,379,632,";

// The windows of a layout, in the order of the layout string.
inline constexpr size_t kLayoutWindowCount = 7;
inline constexpr std::array<const char*, kLayoutWindowCount> FormSectionNames = {
    kBrowserPaneSections[0], kBrowserPaneSections[1], kBrowserPaneSections[2],   kBrowserPaneSections[3],
    kBrowserPaneSections[4], kMainFormSection,        kSelectApplicationSection,
};
inline constexpr size_t kLayoutMainForm = 5;
inline constexpr size_t kLayoutSelectApplication = 6;

// The windows of a layout that are open now, in FormSectionNames order; null where a window
// is not open. Index 0 is the Classes pane: the other panes count only while it is open.
using LayoutWindows = std::array<FormGeometry*, kLayoutWindowCount>;

// The messages of the Layout tab.
inline constexpr const char* kDuplicateLayoutText =
    "The name you provided is already exists. Either choose a new name, or \"Update\" the existing Layout.";
inline constexpr const char* kDuplicateLayoutCaption = "Duplicate Name";
inline constexpr const char* kInvalidLayoutNameText =
    "A layout name may not contain an equals sign, begin with [ or ;, or be Names.";
inline constexpr const char* kInvalidLayoutNameCaption = "Invalid Layout Name";

// The pieces of a comma-terminated list: each piece followed by a comma, in order; an empty
// piece gives an empty item, text after the last comma is ignored.
std::vector<std::string> splitCommaList(std::string_view text);

// Whether a name can be a key of "Layouts" without damaging the file: it holds no "=", does
// not begin with "[" or ";" (blanks around a key do not count), and is not "Names" in any
// letter case (which would overwrite the list).
bool isValidLayoutName(std::string_view name);

// The Layout tab's work on the settings file. It keeps the last "Names" value read.
class PaneLayouts {
 public:
  explicit PaneLayouts(const SettingsContext& store) : store_(store) {}

  // The layout names in stored order. A file without "Names" gains the built-in layout:
  // "Names" := "Default," and "Default" := DefaultLayout.
  std::vector<std::string> LoadLayoutList();

  // Each action returns the status line's text when it is done ("Save Complete", ...), or
  // empty when it stopped after a message.
  // Save: a new layout of the windows' current arrangement, appended to the list. A name
  // the list holds (in any letter case) or an invalid one is refused.
  std::string Save(const std::string& name, const LayoutWindows& windows);
  // Update Layout: overwrites the layout with the current arrangement.
  std::string Update(const std::string& name, const LayoutWindows& windows);
  // Remove Layout: takes the name out of the list; its key stays, empty.
  std::string Remove(const std::string& name);
  // Layout Panes: writes the layout's values into the windows' sections, then moves the
  // open windows there (the main window; the panes while the Classes pane is open; the
  // Select Application pane when open). A layout with fewer than 28 values writes those
  // it has; a missing layout re-applies the sections as they are. Fonts are not changed.
  std::string LayoutPanes(const std::string& name, const LayoutWindows& windows);

  const std::string& names() const { return names_; }

 private:
  std::string layoutText(const LayoutWindows& windows) const;

  SettingsContext store_;
  std::string names_;
};

}  // namespace tavimor
