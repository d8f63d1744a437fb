#include "pbaccess/select_app_items.h"

#include <algorithm>

#include "browser/controller.h"
#include "pbaccess/application_selection.h"
#include "pbaccess/pb_ini.h"
#include "platform/profile_file.h"
#include "platform/text/names.h"
#include "settings/uini.h"

namespace tavimor {

std::string selectAppItemText(const std::string& application, const std::string& library) {
  return application + "\t" + library + "(" + application + ")";
}

std::vector<std::string> selectAppItemsFromKeys(const std::vector<std::string>& keys) {
  std::vector<std::string> items;
  for (const std::string& key : keys) {
    if (!key.starts_with("$")) continue;
    size_t open = key.rfind('(');
    if (open == std::string::npos || open == 0) continue;
    std::string library = key.substr(1, open - 1);
    // What follows "(" without the key's last character, the closing parenthesis.
    std::string application = open + 2 <= key.size() ? key.substr(open + 1, key.size() - open - 2) : std::string();
    application = asciiLower(application);
    items.push_back(selectAppItemText(application, library));
  }
  std::stable_sort(items.begin(), items.end(), NameLess());
  return items;
}

int preselectedSelectAppItem(TController& controller, const std::vector<std::string>& items) {
  std::string name;
  std::string library;
  ReadLastApplication(controller.settingsContext(), controller.state.SettingsPath, name, library);
  std::string wanted = selectAppItemText(name, library);
  for (size_t i = 0; i < items.size(); ++i)
    if (sameName(items[i], wanted)) return static_cast<int>(i);
  return -1;
}

SelectAppFill FillSelectApplication(TController& controller) {
  SelectAppFill fill;
  const std::string& pbIni = controller.state.PbIniPath;
  std::vector<std::string> keys = readProfileSectionKeys(pbIni, kPbIniApplicationSection);
  if (keys.empty()) {  // no such file, no such section, or a section without keys
    showMessage(controller.host(),
                "The specified PB.INI file - " + pbIni + " was not found. Please correct your preferences.",
                "PB.INI File Error");
    controller.host().openPreferencesDialog();
    return fill;
  }
  fill.ok = true;
  fill.items = selectAppItemsFromKeys(keys);
  fill.selected = preselectedSelectAppItem(controller, fill.items);
  controller.ShowStatus("Select Application");
  return fill;
}

std::optional<ChosenApplication> applicationOfItem(const std::string& item) {
  size_t tab = item.find('\t');
  if (tab == std::string::npos) return std::nullopt;
  size_t open = item.rfind('(');
  if (open == std::string::npos || open < tab) return std::nullopt;
  ChosenApplication chosen;
  chosen.library = item.substr(tab + 1, open - tab - 1);
  chosen.application = asciiLower(open + 2 <= item.size() ? item.substr(open + 1, item.size() - open - 2) : "");
  return chosen;
}

bool ChooseSelectAppItem(TController& controller, const std::string& item) {
  std::optional<ChosenApplication> chosen = applicationOfItem(item);
  if (!chosen) return false;
  UiHost& host = controller.host();
  host.setBusyCursor(true);
  OpenApplication(controller, chosen->application, chosen->library);
  host.setBusyCursor(false);
  return true;
}

}  // namespace tavimor
