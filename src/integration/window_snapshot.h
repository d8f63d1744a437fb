#pragma once
// A WindowList held in memory: the windows of one or more top-level windows with the
// children below them, in Z order. It is what the Wine helper's `windows` listing is parsed
// into, and what tests build by hand. Activation is only recorded.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "integration/window_list.h"

namespace tavimor {

struct SnapshotWindow {
  int depth = 0;  // 0 a top-level window, 1 its child, 2 a child of that child, ...
  WindowHandle handle = 0;
  std::string className;  // empty: the class name could not be read
  WindowCaption caption;
};

class WindowSnapshot : public WindowList {
 public:
  WindowSnapshot() = default;
  explicit WindowSnapshot(std::vector<SnapshotWindow> windows) : windows_(std::move(windows)) {}

  // Appends a window below the last window of depth - 1 (after its earlier children, so
  // children are added topmost first). A window with handle 0 gets the next free handle.
  // Returns its handle.
  WindowHandle add(int depth, std::string className, WindowCaption caption, WindowHandle handle = 0);

  // The windows in listing order.
  const std::vector<SnapshotWindow>& windows() const { return windows_; }
  // The handles activate() was called with, in order.
  const std::vector<WindowHandle>& activated() const { return activated_; }

  std::optional<WindowHandle> findTopLevelWindow(const std::string& className) override;
  std::optional<WindowHandle> firstChild(WindowHandle window) override;
  std::optional<WindowHandle> nextWindow(WindowHandle window) override;
  std::optional<std::string> className(WindowHandle window) override;
  WindowCaption caption(WindowHandle window) override;
  void activate(WindowHandle window) override { activated_.push_back(window); }

 private:
  // Index of the window with that handle, or npos.
  size_t indexOf(WindowHandle window) const;

  std::vector<SnapshotWindow> windows_;
  std::vector<WindowHandle> activated_;
};

// Parses the helper's listing: one line per window, "DEPTH\tHANDLE\tCLASS\tSTATUS\tCAPTION"
// with the handle in hex and STATUS "ok", "empty" or "error"; lines end with LF or CR LF.
// A line that does not have that form, or whose depth is more than one below the line
// before it, ends the listing there (what came before is kept).
WindowSnapshot parseWindowListing(std::string_view listing);

}  // namespace tavimor
