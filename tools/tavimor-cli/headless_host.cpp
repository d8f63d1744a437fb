#include "headless_host.h"

#include "browser/class_selection.h"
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
  selectedNode_ = -1;
}

// Selects the node the Classes pane would select. As in the tree, a node other than the one
// selected reports itself to the controller (a class without a node of its own selects the
// "globals" node, so the globals object is selected again); while Busy the tree refuses.
bool HeadlessHost::selectClassNode(const std::string& name) {
  if (!classTreeFilled_) return false;
  const ClassNodeChoice choice = chooseClassNode(classIndex_, name, *this);
  if (choice.Node < 0 || choice.Node == selectedNode_ || !controller || controller->state.Busy) return choice.Found;
  selectedNode_ = choice.Node;
  const ClassTreeNode& node = classIndex_[static_cast<size_t>(choice.Node)];
  SelectClass(*controller, node.Depth == 0 ? std::string() : node.Text);
  return choice.Found;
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
