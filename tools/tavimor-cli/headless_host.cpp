#include "headless_host.h"

#include "browser/step_dispatcher.h"
#include "platform/text/output_field.h"

namespace tavimor::cli {

MsgAnswer HeadlessHost::messageBox(const std::string& text, const std::string& caption, MsgButtons, MsgIcon,
                                   MsgAnswer defaultButton) {
  printLine(caption + ": " + text);
  std::fflush(out_);
  return defaultButton;
}

void HeadlessHost::setStatusCell(int cell, const std::string& text) {
  // Cell 0 carries the status texts; cells 1 and 2 only name the entry being read.
  if (cell == 0) printLine(text);
}

void HeadlessHost::setHint(const std::string& text) { printLine(text); }

void HeadlessHost::fillClassTree(const std::string& hierarchyText) {
  if (!classesPaneOpen_) return;
  classTree_ = hierarchyText;
  classIndex_ = parseClassHierarchy(hierarchyText, *this);
  classTreeFilled_ = true;
}

// The node the Classes pane would select; only whether the class has one of its own matters.
bool HeadlessHost::selectClassNode(const std::string& name) {
  return classTreeFilled_ && chooseClassNode(classIndex_, name, *this).Found;
}

void HeadlessHost::runSteps(StepDispatcher& dispatcher) {
  while (!steps_.empty() && !mainWindowClosed_) {
    const int step = steps_.front();
    steps_.pop_front();
    dispatcher.runStep(step);
  }
}

void HeadlessHost::printLine(const std::string& text) {
  // One line per text: a line end inside it (message boxes have some) becomes a space.
  std::fprintf(out_, "%s\n", outputField(text).c_str());
}

void bufferStandardError() {
  static char buffer[64 * 1024];
  std::setvbuf(stderr, buffer, _IOFBF, sizeof buffer);
}

}  // namespace tavimor::cli
