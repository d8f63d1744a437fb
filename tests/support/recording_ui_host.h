#pragma once
// A UiHost for tests: answers message boxes from a script (else with the default button)
// and records every box, status text, posted step and command state.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "browser/browser_host.h"

namespace tavimor::testing {

struct RecordedMessage {
  std::string text;
  std::string caption;
  MsgButtons buttons;
  MsgIcon icon;
  MsgAnswer defaultButton;
};

class RecordingUiHost : public BrowserHost {
 public:
  MsgAnswer messageBox(const std::string& text, const std::string& caption, MsgButtons buttons, MsgIcon icon,
                       MsgAnswer defaultButton) override;
  void pumpMessages() override;
  void postStep(int step) override { postedSteps.push_back(step); }
  void setStatusCell(int cell, const std::string& text) override;
  void setHint(const std::string& text) override { hints.push_back(text); }
  void beep() override { ++beeps; }
  void setBusyCursor(bool busy) override { busyCursor = busy; }
  void setCommandEnabled(const std::string& name, bool enabled) override { commandEnabled[name] = enabled; }
  void setCommandChecked(const std::string& name, bool checked) override { commandChecked[name] = checked; }
  void rebuildRecentMenu(const std::vector<std::string>& recent) override { recentMenu = recent; }
  void showProgress(int percent) override { progress.push_back(percent); }

  // The next message boxes are answered with these, in order; then the default button.
  std::deque<MsgAnswer> answers;
  // Runs on every pump (a test can cancel, or close, in the middle of an operation).
  std::function<void()> onPump;

  std::vector<RecordedMessage> messages;
  std::vector<int> postedSteps;
  std::string statusCells[3];
  std::vector<std::string> statusHistory;  // every text written to cell 0
  std::vector<std::string> hints;
  std::map<std::string, bool> commandEnabled;
  std::map<std::string, bool> commandChecked;
  std::vector<std::string> recentMenu;
  std::vector<int> progress;  // every showProgress, -1 when it was removed
  int pumps = 0;
  int beeps = 0;
  bool busyCursor = false;

  // "caption: text" of every box, for compact assertions.
  std::vector<std::string> messageLines() const;
};

}  // namespace tavimor::testing
