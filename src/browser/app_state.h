#pragma once
// The process-wide flags, references and start-up values of the running program, in one
// object the controller owns so that a test can start from a clean state.

#include <string>

#include "browser/shown_items.h"
#include "settings/settings_record.h"

namespace tavimor {

class TpLibObject;

// The settings file's location (SettingsLocation) is decided at process start, before any
// window exists.
struct AppState : SettingsLocation {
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
  // The current application stands in for libraries that hold no application object; it is
  // named after the first library.
  bool StandInApplication = false;
  // The class selected when Refresh Application began: selected again once the new load has
  // finished, when the application still has it.
  std::string ClassToReselect;
  // What the panes showed selected then: shown again after the class.
  ShownItems ItemsToReselect;

  // The target or workspace whose targets application selection offers, and which the
  // current application came from; empty for the applications of PB.INI.
  std::string TargetSource;
  // A target or workspace to open at the next application selection: the program's
  // argument, the Open Target or Workspace command, or a second copy's request.
  std::string PendingTargetFile;
};

}  // namespace tavimor
