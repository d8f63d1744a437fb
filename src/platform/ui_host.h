#pragma once
// The one way the core reaches the user interface: message boxes, pumping, the status cells,
// posted steps, the cursor, the beep and the named commands. It names no pane or window; the
// browser's host (browser/browser_host.h) adds those. The main window implements both, the
// command-line tool has a headless host, and tests use a recording fake.

#include <string>

namespace tavimor {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

class UiHost {
 public:
  virtual ~UiHost() = default;

  // A modal message box with the exact text and caption; returns the button pressed.
  virtual MsgAnswer messageBox(const std::string& text, const std::string& caption, MsgButtons buttons, MsgIcon icon,
                               MsgAnswer defaultButton) = 0;

  // Lets pending messages be processed (user commands may run re-entrantly here).
  virtual void pumpMessages() {}

  // Posts WM_STEP n to the main window; it is delivered from the event loop, never at once.
  virtual void postStep(int step) {}

  // Status cells 0, 1 and 2 of the main window.
  virtual void setStatusCell(int cell, const std::string& text) {}

  // The main window's hint text (shown in cell 0 while no menu item is highlighted).
  virtual void setHint(const std::string& text) {}

  virtual void beep() {}
  virtual void setBusyCursor(bool busy) {}

  // Named commands of the main window ("Cancel1", "tbCancelBtn", "Ancestor1", ...).
  virtual void setCommandEnabled(const std::string& name, bool enabled) {}
  virtual void setCommandChecked(const std::string& name, bool checked) {}
};

// Shortcut for the most common box: text, caption, OK only.
inline void showMessage(UiHost& host, const std::string& text, const std::string& caption,
                        MsgIcon icon = MsgIcon::Error) {
  host.messageBox(text, caption, MsgButtons::Ok, icon, MsgAnswer::Ok);
}

}  // namespace tavimor
