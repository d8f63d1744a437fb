#pragma once
// What the settings store moves between memory and the settings file, and what every call
// of the store is given: the record, where the file is, and the UI host that reports a
// refused write. The controller owns the record and hands out the context.

#include <string>
#include <vector>

#include "platform/ui_host.h"
#include "settings/settings.h"

namespace tavimor {

// Where the settings file lives; decided once at process start (settings_location.h).
struct SettingsLocation {
  std::string ExeBaseName;        // executable name up to its first ".", lower case
  std::string ExeDirectory;       // directory of the executable, with a trailing "/"
  std::string SettingsDirectory;  // the per-user configuration folder ($XDG_CONFIG_HOME/tavimor/), or the Windows
                                  // directory with "/s"
  std::string SettingsPath;       // SettingsDirectory + ExeBaseName + ".ini"
  // The file is read and never written: every write leaves it as it is, without a message
  // (tavimor-cli uses the browser's settings without changing them).
  bool readOnly = false;
  // No settings file was there when the browser started: what the file lacks comes from the
  // first-run settings (first_run_settings.h) for the whole session.
  bool firstRun = false;
  // While a SettingsSave runs: its depth, and whether one of its writes has been refused and
  // reported already.
  int saveDepth = 0;
  bool saveRefusalReported = false;
};

// The settings, the recent classes and the three font records.
struct SettingsRecord {
  Settings settings;
  std::vector<std::string> RecentClasses;  // most recent first, at most 9
  PaneSettings DefaultFont;
  PaneSettings PrintHeaderFont;
  PaneSettings PrintDetailFont;
  FontRecord DefaultFontObject;  // DefaultFont's name, size and style
};

struct SettingsContext {
  UiHost& host;
  SettingsLocation& location;
  const std::string& pbIniPath;  // the PB.INI in use: its last application is kept in "Application"
  SettingsRecord& record;
};

}  // namespace tavimor
