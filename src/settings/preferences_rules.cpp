#include "settings/preferences_rules.h"

#include <charconv>
#include <filesystem>
#include <system_error>

namespace tavimor {

PreferenceChoices choicesFromSettings(const Settings& s) {
  PreferenceChoices c;
  c.StartUpOption = s.StartUpOption == "current" || s.StartUpOption == "last" ? s.StartUpOption : "select";
  c.VerifyPBLs = s.VerifyPBLs;
  c.ParseUpFront = s.ParseUpFront;
  c.MdiPanes = s.MdiPanes;
  c.MultipleInstances = s.MultipleInstances;
  c.SilentSwitch = s.SilentSwitch;
  c.FlatToolbar = s.FlatToolbar;
  c.SyntaxHighlight = s.SyntaxHighlight;
  c.SkipDamagedEntries = s.SkipDamagedEntries;
  c.ConfirmExit = s.ConfirmExit;
  c.UsePbPreference = s.IniPrecedence != "user";
  c.IniPath = s.IniPath;
  c.MaxObjectSize = std::to_string(s.MaxObjectSize);
  c.PBVersion = s.PBVersion == '4' || s.PBVersion == '5' ? s.PBVersion : '6';
  c.AccessOrca = s.PblAccessOrca;
  c.CodePage = s.CodePage;
  c.ExportGlobals = s.ExportGlobals;
  c.ExportApplication = s.ExportApplication;
  c.ExportWindows = s.ExportWindows;
  c.ExportMenus = s.ExportMenus;
  c.MenuCreateEvents = s.MenuCreateEvents;
  c.ExportUserObjects = s.ExportUserObjects;
  return c;
}

std::optional<int32_t> parseMaxObjectSize(std::string_view text) {
  const size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return std::nullopt;
  const size_t end = text.find_last_not_of(' ') + 1;
  std::string_view number = text.substr(begin, end - begin);
  if (number.front() == '+') {
    number.remove_prefix(1);
    if (number.starts_with('-')) return std::nullopt;
  }
  int32_t value = 0;
  auto [rest, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || rest != number.data() + number.size() || number.empty()) return std::nullopt;
  return value;
}

std::string notAValidIntegerText(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid integer value";
}

std::string orcaNameForVersion(char version) {
  switch (version) {
    case '4': return "pborc040";
    case '5': return "pborc050";
    default: return "pborc60";
  }
}

bool acceptChosenDirectory(UiHost& host, const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return true;
  if (host.messageBox("The specified directory does not exist. Create it?", "Confirm", MsgButtons::YesNo,
                      MsgIcon::Question, MsgAnswer::Yes) != MsgAnswer::Yes) {
    return false;
  }
  if (std::filesystem::create_directories(path, error) || std::filesystem::is_directory(path, error)) return true;
  showMessage(host, "Unable to create directory " + path + ".", "Confirm");
  return false;
}

void PBVersionChanged(UiHost& host, char version) {
  if (version == '6') return;
  showMessage(host,
              "The version of PowerBuilder chosen affects the Applications that can be successfully analysed. Choose "
              "a number >= the version of the applications you will analyse. You should also allow Tavimor to update "
              "its Registry entries (via \"Registry Update\") when changing PB Versions.",
              "PB Version Confirmation", MsgIcon::Information);
}

bool PBLAccessAllowed(UiHost& host, char version, bool accessOrca) {
  if (accessOrca || version != '4') return true;
  showMessage(host, "OLE Automation may only be chosen when the PowerBuilder Version is 5 or 6.",
              "Configuration Error");
  return false;
}

}  // namespace tavimor
