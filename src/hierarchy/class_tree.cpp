#include "hierarchy/class_tree.h"

#include <algorithm>

#include "platform/text/names.h"
#include "platform/ui_host.h"

namespace tavimor {

namespace {

constexpr std::string_view kGlobalsName = "globals";

int firstIndexOf(const ClassIndex& index, std::string_view name) {
  for (size_t i = 0; i < index.size(); ++i)
    if (sameName(index[i].Text, name)) return static_cast<int>(i);
  return -1;
}

// The node after the "globals" root (its child), or the root itself when it is the last.
int globalsChild(const ClassIndex& index, int globalsAt) {
  return globalsAt + 1 < static_cast<int>(index.size()) ? globalsAt + 1 : globalsAt;
}

}  // namespace

ClassIndex parseClassHierarchy(std::string_view text, UiHost& host) {
  ClassIndex nodes;
  // The node added most recently at each depth; -1 where none has been added yet.
  std::vector<int> lastAtDepth(kMaxClassTreeDepth + 1, -1);
  ObjectKind rootKind = kKindUnknown;

  size_t pos = 0;
  while (pos < text.size()) {
    const size_t end = text.find("\r\n", pos);
    if (end == std::string_view::npos) break;  // an unterminated last line is not shown
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 2;

    size_t depth = 0;
    while (depth < line.size() && line[depth] == '\t') ++depth;
    if (depth > static_cast<size_t>(kMaxClassTreeDepth)) {
      showMessage(host, "Class Hierarchy greater than 20 levels.", "Internal Error");
      break;
    }

    ClassTreeNode node;
    node.Text = std::string(line.substr(depth));
    node.Depth = static_cast<int>(depth);
    node.Kind = SystemClassKind(line);
    if (depth == 0) rootKind = node.Kind;
    // Normally the node added last one level higher; a level skipped in the text falls back
    // to the nearest higher node of the current chain, so every node stays under its root.
    for (size_t up = depth; up > 0 && node.Parent < 0; --up) node.Parent = lastAtDepth[up - 1];
    node.ImageIndex = rootKind;

    // A new node closes the subtrees deeper than itself.
    std::fill(lastAtDepth.begin() + static_cast<std::ptrdiff_t>(depth), lastAtDepth.end(), -1);
    lastAtDepth[depth] = static_cast<int>(nodes.size());
    nodes.push_back(std::move(node));
  }
  return nodes;
}

ClassNodeChoice chooseClassNode(const ClassIndex& index, std::string_view name, UiHost& host) {
  ClassNodeChoice choice;
  const int found = firstIndexOf(index, name);
  if (found >= 0) {
    choice.Found = true;
    choice.Node = sameName(index[found].Text, kGlobalsName) ? globalsChild(index, found) : found;
    return choice;
  }
  const int globalsAt = firstIndexOf(index, kGlobalsName);
  if (globalsAt < 0) {
    showMessage(host, "Unable to find the Globals within wClasses", "Internal Error");
    return choice;
  }
  choice.Node = globalsChild(index, globalsAt);
  return choice;
}

std::optional<std::string> classOfNode(const ClassIndex& index, int node) {
  if (node < 0 || static_cast<size_t>(node) >= index.size()) return std::nullopt;
  const ClassTreeNode& entry = index[node];
  return entry.Depth == 0 ? std::string() : entry.Text;
}

}  // namespace tavimor
