#pragma once
// What the settings store needs to know about a window to read and write its placement,
// so that placement is decided in the core and tested without a window. The main window
// and the windows of the pane family implement it in the window layer.

#include <cstdint>
#include <string>

#include "settings/placement_limits.h"
#include "settings/settings.h"

namespace tavimor {

class FormGeometry {
 public:
  virtual ~FormGeometry() = default;

  // The window's class name, which names its section of the settings file ("TwClasses",
  // "TMainForm", ...).
  virtual std::string className() const = 0;
  // Whether the window belongs to the pane family (its section carries a font as well).
  virtual bool isPane() const = 0;
  // The window's own placement-and-font record (for a pane: the font it shows).
  virtual const PaneSettings& paneSettings() const = 0;

  // Current bounds in pixels (a maximised window reports its maximised bounds).
  virtual int32_t left() const = 0;
  virtual int32_t top() const = 0;
  virtual int32_t width() const = 0;
  virtual int32_t height() const = 0;
  virtual bool isMinimized() const = 0;
  // Whether the pane is zoomed by Zoom Pane (false for other windows).
  virtual bool isZoomed() const = 0;

  // Size of the screen the window is on.
  virtual int32_t screenWidth() const = 0;
  virtual int32_t screenHeight() const = 0;
  // The part of the desktop a stored placement is held to (placement_limits.h).
  virtual ScreenArea screenArea() const { return {0, 0, screenWidth(), screenHeight()}; }
  // The area a first-run placement is laid out in: the available part of the window's screen
  // for a top-level window, its parent's area for a multi-document pane.
  virtual ScreenArea placementArea() const { return screenArea(); }

  virtual void setLeft(int32_t left) = 0;
  virtual void setTop(int32_t top) = 0;
  virtual void setHeight(int32_t height) = 0;
  virtual void setWidth(int32_t width) = 0;
};

}  // namespace tavimor
