#include "pbaccess/select_app_items.h"

#include <algorithm>

#include "platform/text/names.h"

namespace tavimor {

SelectAppItem selectAppItemOf(std::string_view text) {
  const size_t tab = text.find('\t');
  if (tab == std::string_view::npos) return {std::string(text), {}};
  return {std::string(text.substr(0, tab)), std::string(text.substr(tab + 1))};
}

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

}  // namespace tavimor
