#include "layout/include_rules.h"

#include <algorithm>

namespace tavimor::layout {

namespace {

const std::vector<FolderRule>& folderRules() {
  static const std::vector<FolderRule> rules = {
      {"platform", false, {}, {}},
      {"orca", false, {"platform"}, {}},
      {"settings", false, {"platform"}, {}},
      {"model", false, {"platform"}, {}},
      {"parser", false, {"platform", "settings", "model"}, {}},
      {"hierarchy", false, {"platform", "model"}, {}},
      {"datawindow", false, {"platform"}, {}},
      {"pbaccess", false, {"platform", "settings", "model"}, {"orca/orca_api.h"}},
      {"browser",
       false,
       {"platform", "settings", "model", "parser", "hierarchy", "datawindow", "pbaccess"},
       {"orca/orca_api.h"}},
      {"references",
       false,
       {"platform", "settings", "model", "parser", "hierarchy", "datawindow", "pbaccess", "browser"},
       {"orca/orca_api.h"}},
      {"exchange",
       false,
       {"platform", "settings", "model", "parser", "hierarchy", "datawindow", "pbaccess", "browser"},
       {"orca/orca_api.h"}},
      // The core halves of printing and integration; their qt/ subfolders are window layer.
      {"printing",
       false,
       {"platform", "settings", "model", "parser", "hierarchy", "datawindow", "pbaccess", "browser"},
       {"orca/orca_api.h"}},
      {"integration",
       false,
       {"platform", "settings", "model", "parser", "hierarchy", "datawindow", "pbaccess", "browser"},
       {"orca/orca_api.h"}},
      // Below every other window-layer folder: what the window parts share.
      {"window", true, {}, {}, false},
      {"shell", true, {}, {}},
      {"panes", true, {}, {}},
  };
  return rules;
}

bool contains(const std::vector<std::string_view>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

const FolderRule* findFolderRule(std::string_view folder) {
  for (const FolderRule& rule : folderRules())
    if (rule.folder == folder) return &rule;
  return nullptr;
}

bool allowsInclude(const FolderRule& rule, std::string_view headerFolder, std::string_view header) {
  return rule.windowLayer || headerFolder == rule.folder || contains(rule.folders, headerFolder) ||
         contains(rule.headers, header);
}

std::string describeRule(const FolderRule& rule) {
  if (rule.windowLayer)
    return std::string(rule.folder) + " may include only the core, Qt and " + std::string(rule.folder);
  std::string text = std::string(rule.folder) + " may include only ";
  for (std::string_view folder : rule.folders) text += std::string(folder) + ", ";
  text += rule.folder;
  for (std::string_view header : rule.headers) text += ", " + std::string(header);
  return text;
}

}  // namespace tavimor::layout
