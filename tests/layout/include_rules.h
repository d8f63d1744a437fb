#pragma once
// The include order of src/: for each top folder, what its files may include directly. This is
// the one table of the order; the checker in include_order.h applies it.

#include <string>
#include <string_view>
#include <vector>

namespace tavimor::layout {

struct FolderRule {
  std::string_view folder;
  // A window-layer folder may include the core and Qt; which window-layer folders it may
  // include besides its own is `anyWindowFolder`'s.
  bool windowLayer = false;
  // The folders a core file of the folder may include besides its own. Rows are not extended
  // by each other: a folder gets exactly what it lists.
  std::vector<std::string_view> folders;
  // Single headers of other folders it may include too, as written from src/.
  std::vector<std::string_view> headers;
  // For a window-layer folder: whether it may include the other window-layer folders (as long
  // as no two folders include each other), or only the core, Qt and itself.
  bool anyWindowFolder = true;
};

// The main window's header: only files of its own folder include it; the window parts reach
// the main window through the pane-host interface.
inline constexpr std::string_view kMainWindowHeader = "shell/main_window.h";
inline constexpr std::string_view kMainWindowFolder = "shell";

// The row of a top folder of src/; null for a folder that has no place in the order.
const FolderRule* findFolderRule(std::string_view folder);

// Whether a core file of the rule's folder may include `header` (a path from src/), which lies
// in `headerFolder`.
bool allowsInclude(const FolderRule& rule, std::string_view headerFolder, std::string_view header);

// The row as a message names it, e.g. "settings may include only platform, settings", or
// "window may include only the core, Qt and window".
std::string describeRule(const FolderRule& rule);

}  // namespace tavimor::layout
