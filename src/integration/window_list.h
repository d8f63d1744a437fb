#pragma once
// The windows of a Windows session as the jump to the PowerBuilder painter sees them:
// top-level windows found by class, their children in Z order (topmost first), each
// window's class name and caption, and activation. Under Wine these come from our helper
// program run inside the prefix; tests give a snapshot of their own.

#include <cstdint>
#include <optional>
#include <string>

namespace tavimor {

using WindowHandle = std::uint64_t;

// Whether a caption was read: a window may have none (Empty), or reading it may fail.
enum class CaptionStatus { Ok, Empty, Error };

struct WindowCaption {
  CaptionStatus status = CaptionStatus::Empty;
  std::string text;  // UTF-8, whole
};

class WindowList {
 public:
  virtual ~WindowList() = default;

  // The first top-level window of that class, or nothing.
  virtual std::optional<WindowHandle> findTopLevelWindow(const std::string& className) = 0;
  // The window's topmost child, or nothing.
  virtual std::optional<WindowHandle> firstChild(WindowHandle window) = 0;
  // The window after this one in Z order (the next sibling below it), or nothing.
  virtual std::optional<WindowHandle> nextWindow(WindowHandle window) = 0;
  // The window's class name; nothing when it cannot be read.
  virtual std::optional<std::string> className(WindowHandle window) = 0;
  virtual WindowCaption caption(WindowHandle window) = 0;
  // Shows the window in its normal state when it is minimised, else brings it to the front.
  virtual void activate(WindowHandle window) = 0;
};

}  // namespace tavimor
