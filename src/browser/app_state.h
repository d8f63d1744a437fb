#pragma once
// The process-wide flags, references and start-up values of the running program, in one
// object the controller owns so that a test can start from a clean state.

#include <string>

namespace tavimor {

class TpLibObject;

struct AppState {
  // Decided at process start, before any window exists.
  std::string ExeBaseName;        // executable name up to its first ".", lower case
  std::string ExeDirectory;       // directory of the executable, with a trailing "/"
  std::string SettingsDirectory;  // the per-user configuration folder ($XDG_CONFIG_HOME/tavimor/), or the Windows directory with "/s"
  std::string SettingsPath;       // SettingsDirectory + ExeBaseName + ".ini"

  // Flags of long operations and of the main window.
  bool Busy = false;
  bool CancelRequested = false;
  bool ClosePending = false;
  bool PreviewRequested = false;
  bool AboutMode = false;
  bool SmallFontsDisplay = false;
  bool LibraryAccessReady = false;
  bool FirstSelection = true;
  std::string LastStatusText;

  // The selected class.
  std::string CurrentClassName;
  TpLibObject* CurrentClass = nullptr;
  std::string CurrentLibraryPath;

  // The current application and PB.INI.
  std::string CurrentAppName;
  std::string CurrentAppLibrary;
  std::string CurrentAppTitle;
  std::string PbIniPath;
};

}  // namespace tavimor
