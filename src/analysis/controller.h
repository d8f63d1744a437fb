#pragma once
// The coordinator of the browser. It owns the process-wide state, the settings, the
// application's lists and the fonts; it grows with each part of the system.

#include <string>
#include <vector>

#include "analysis/app_state.h"
#include "platform/ui_host.h"
#include "settings/settings.h"

namespace tavimor {

class TController {
 public:
  explicit TController(UiHost& host) : host_(host) {}
  TController(const TController&) = delete;
  TController& operator=(const TController&) = delete;

  UiHost& host() { return host_; }

  // Status cells 0, 1 and 2; texts are at most 255 characters.
  void ShowStatus(const std::string& text);
  void ShowObjectName(const std::string& text);
  void ShowLibraryName(const std::string& text);

  AppState state;
  Settings settings;

  std::vector<std::string> RecentClasses;  // most recent first, at most 9
  PaneSettings DefaultFont;
  PaneSettings PrintHeaderFont;
  PaneSettings PrintDetailFont;
  FontRecord DefaultFontObject;  // DefaultFont's name, size and style

 private:
  UiHost& host_;
};

}  // namespace tavimor
