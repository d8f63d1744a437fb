#include "support/recording_ui_host.h"

namespace tavimor::testing {

MsgAnswer RecordingUiHost::messageBox(const std::string& text, const std::string& caption, MsgButtons buttons,
                                      MsgIcon icon, MsgAnswer defaultButton) {
  messages.push_back({text, caption, buttons, icon, defaultButton});
  if (answers.empty()) return defaultButton;
  MsgAnswer answer = answers.front();
  answers.pop_front();
  return answer;
}

void RecordingUiHost::pumpMessages() {
  ++pumps;
  if (onPump) onPump();
}

void RecordingUiHost::setStatusCell(int cell, const std::string& text) {
  if (cell < 0 || cell > 2) return;
  statusCells[cell] = text;
  if (cell == 0) statusHistory.push_back(text);
}

std::vector<std::string> RecordingUiHost::messageLines() const {
  std::vector<std::string> lines;
  for (const auto& m : messages) lines.push_back(m.caption + ": " + m.text);
  return lines;
}

}  // namespace tavimor::testing
