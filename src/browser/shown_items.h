#pragma once
// What the panes showed selected when Refresh Application began, kept in the core across the
// reload and handed back to the window layer once the class has been selected again, so that
// the refreshed application shows the same variable, function, event or script line.

#include <string>
#include <vector>

namespace tavimor {

// One row on the way from a pane's root to its selected row: its caption, and how many rows
// before it among its siblings have the same caption.
struct PaneRowStep {
  std::string Caption;
  int Occurrence = 0;
  bool operator==(const PaneRowStep&) const = default;
};

// A pane's selected row: the pane's class ("TwFunctions", ...) and the rows from the root.
struct SelectedPaneRow {
  std::string Pane;
  std::vector<PaneRowStep> Path;
  bool operator==(const SelectedPaneRow&) const = default;
};

struct ShownItems {
  // The panes' selected rows, the current pane's last.
  std::vector<SelectedPaneRow> Rows;
  // The Script pane's header text and caret (block and position in it, from 0); a line of -1
  // without a Script pane.
  std::string ScriptHeader;
  int ScriptLine = -1;
  int ScriptColumn = 0;
  bool empty() const { return Rows.empty() && ScriptLine < 0; }
  bool operator==(const ShownItems&) const = default;
};

}  // namespace tavimor
