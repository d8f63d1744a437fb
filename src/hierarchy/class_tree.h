#pragma once
// The class tree of the Classes pane, decided without a window: the class hierarchy text
// turned into nodes (one per line, depth from the leading TABs), the pane's ClassIndex,
// and which node a class selection lands on. The pane only draws the nodes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/kind_table.h"

namespace tavimor {

class UiHost;

// The deepest level a class may sit at; a deeper line stops the filling.
constexpr int kMaxClassTreeDepth = 20;

struct ClassTreeNode {
  std::string Text;           // the whole class name (without the TABs)
  int Depth = 0;              // number of leading TABs
  ObjectKind Kind = 0;        // SystemClassKind of the whole line (TABs included), else 0
  ObjectKind ImageIndex = 0;  // kind of the root the node hangs under (its icon)
  int Parent = -1;            // index of the parent node, -1 for a root

  // The ClassIndex entry's object: depth in the high 16 bits, kind in the low 16 bits.
  uint32_t indexObject() const { return static_cast<uint32_t>(Depth) << 16 | Kind; }
};

// ClassIndex: exactly one entry per tree node, in the order the nodes were added (the
// tree's top-to-bottom order when everything is expanded).
using ClassIndex = std::vector<ClassTreeNode>;

// Parses the class hierarchy text into nodes. Each line is TABs (the depth), a class name
// and CR LF; a last line without CR LF is ignored. A line deeper than 20 levels reports
// "Class Hierarchy greater than 20 levels." / "Internal Error" and stops; the nodes before
// it are kept. A node's parent is the node added most recently one level higher; where the
// text skips a level it is the nearest higher node of the current chain, and a node with
// none at all (a text that starts deeper than 0) becomes a root.
ClassIndex parseClassHierarchy(std::string_view text, UiHost& host);

// Which node SelectNode chooses for a class name.
struct ClassNodeChoice {
  bool Found = false;  // the class is in the tree (the SelectNode result)
  int Node = -1;       // the node to select and scroll into view, -1 for none
};

// The first entry equal to name without regard to case; "globals" (the root of that name)
// chooses the next node, its single child. A name not in the tree chooses the node after
// the first "globals" entry, reporting "Unable to find the Globals within wClasses" /
// "Internal Error" when there is no such entry. A "globals" entry with no node after it
// chooses itself.
ClassNodeChoice chooseClassNode(const ClassIndex& index, std::string_view name, UiHost& host);

// The class a selection of node `node` asks SelectClass for: the node's whole name, or empty
// for a root (depth 0: a built-in class), which empties the other panes; none for a position
// outside the tree.
std::optional<std::string> classOfNode(const ClassIndex& index, int node);

}  // namespace tavimor
