#include "settings/layouts.h"

#include <algorithm>
#include <optional>

#include "platform/profile_file.h"
#include "platform/text/names.h"
#include "platform/text/utf.h"
#include "settings/settings_store.h"

namespace tavimor {

namespace {

constexpr const char* kPlacementKeys[4] = {"x", "y", "height", "width"};
constexpr size_t kLayoutValueChars = 6;  // a value applied keeps its first 6 characters

// The window's current left, top, height and width, each followed by a comma.
std::string FormPositionText(const FormGeometry& form) {
  return std::to_string(form.left()) + "," + std::to_string(form.top()) + "," + std::to_string(form.height()) + "," +
         std::to_string(form.width()) + ",";
}

// The section's placement keys as stored ("?" for a missing one), each followed by a comma.
std::string SectionPositionText(const ProfileDocument& doc, const char* section) {
  std::string text;
  for (const char* key : kPlacementKeys) text += doc.readString(section, key, "?") + ",";
  return text;
}

std::string trimBlanks(std::string_view text) {
  size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(" \t");
  return std::string(text.substr(begin, end - begin + 1));
}

std::string joinCommaList(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += item + ",";
  return text;
}

}  // namespace

std::vector<std::string> splitCommaList(std::string_view text) {
  std::vector<std::string> items;
  size_t begin = 0;
  for (size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', begin)) {
    items.emplace_back(text.substr(begin, comma - begin));
    begin = comma + 1;
  }
  return items;
}

bool isValidLayoutName(std::string_view name) {
  const std::string key = trimBlanks(name);
  if (name.find('=') != std::string_view::npos) return false;
  if (!key.empty() && (key.front() == '[' || key.front() == ';')) return false;
  return !sameName(key, kLayoutNamesKey);
}

std::vector<std::string> PaneLayouts::LoadLayoutList() {
  ProfileDocument doc = ProfileDocument::load(store_.location.SettingsPath);
  names_ = doc.readString(kLayoutsSection, kLayoutNamesKey, "?");
  if (names_ == "?") {
    names_ = std::string(kDefaultLayoutName) + ",";
    updateSettingsFile(store_, [&](ProfileDocument& file) {
      file.writeString(kLayoutsSection, kLayoutNamesKey, names_);
      file.writeString(kLayoutsSection, kDefaultLayoutName, DefaultLayout);
    });
  }
  return splitCommaList(names_);
}

// The current arrangement: open windows by their bounds, closed ones by their sections. The
// panes count as open only while the Classes pane is.
std::string PaneLayouts::layoutText(const LayoutWindows& windows) const {
  ProfileDocument doc = ProfileDocument::load(store_.location.SettingsPath);
  const bool panesOpen = windows[0] != nullptr;
  std::string text;
  for (size_t i = 0; i < kLayoutWindowCount; ++i) {
    const bool isPane = i < kBrowserPaneSections.size();
    const FormGeometry* form = isPane && !panesOpen ? nullptr : windows[i];
    text += form ? FormPositionText(*form) : SectionPositionText(doc, FormSectionNames[i]);
  }
  return text;
}

std::string PaneLayouts::Save(const std::string& name, const LayoutWindows& windows) {
  if (!isValidLayoutName(name)) {
    showMessage(store_.host, kInvalidLayoutNameText, kInvalidLayoutNameCaption);
    return {};
  }
  for (const std::string& existing : splitCommaList(names_)) {
    if (sameName(existing, name)) {
      showMessage(store_.host, kDuplicateLayoutText, kDuplicateLayoutCaption, MsgIcon::Warning);
      return {};
    }
  }
  const std::string layout = layoutText(windows);
  // Rebuilt from the items, so that text after the last comma never joins the new name.
  const std::string names = joinCommaList(splitCommaList(names_)) + name + ",";
  if (!updateSettingsFile(store_, [&](ProfileDocument& doc) {
        doc.writeString(kLayoutsSection, name, layout);
        doc.writeString(kLayoutsSection, kLayoutNamesKey, names);
      })) {
    return {};
  }
  names_ = names;
  return "Save Complete";
}

std::string PaneLayouts::Update(const std::string& name, const LayoutWindows& windows) {
  const std::string layout = layoutText(windows);
  if (!updateSettingsFile(store_, [&](ProfileDocument& doc) { doc.writeString(kLayoutsSection, name, layout); }))
    return {};
  return "Update Complete";
}

std::string PaneLayouts::Remove(const std::string& name) {
  std::vector<std::string> items = splitCommaList(names_);
  for (auto it = items.begin(); it != items.end(); ++it) {
    if (*it != name) continue;
    items.erase(it);
    const std::string names = joinCommaList(items);
    if (!updateSettingsFile(store_, [&](ProfileDocument& doc) {
          doc.writeString(kLayoutsSection, kLayoutNamesKey, names);
          doc.writeString(kLayoutsSection, name, "");
        })) {
      return {};
    }
    names_ = names;
    break;
  }
  return "Removal Complete";
}

std::string PaneLayouts::LayoutPanes(const std::string& name, const LayoutWindows& windows) {
  // WriteLayoutToSections: value 4i + k goes to key k of window i.
  std::optional<std::string> layout = ProfileDocument::load(store_.location.SettingsPath).value(kLayoutsSection, name);
  if (layout) {
    std::vector<std::string> values = splitCommaList(*layout);
    values.resize(std::min(values.size(), kLayoutWindowCount * 4));
    if (!values.empty() && !updateSettingsFile(store_, [&](ProfileDocument& doc) {
          for (size_t v = 0; v < values.size(); ++v)
            doc.writeString(FormSectionNames[v / 4], kPlacementKeys[v % 4], cutToChars(values[v], kLayoutValueChars));
        })) {
      return {};
    }
  }

  // The placement read back is applied; the windows' own records (their fonts) stay.
  auto apply = [&](FormGeometry* form) {
    if (!form) return;
    PaneSettings placement;
    ReadFormPlacement(store_, *form, true, placement);
  };
  apply(windows[kLayoutMainForm]);
  if (windows[0]) {
    for (size_t i = 0; i < kBrowserPaneSections.size(); ++i) apply(windows[i]);
  }
  apply(windows[kLayoutSelectApplication]);
  return "Layout Complete";
}

}  // namespace tavimor
