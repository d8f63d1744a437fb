#pragma once
// The settings store's view of a window (FormGeometry) over a Qt widget: the main window,
// or the frame of a pane (its multi-document sub-window, or the pane itself when it is a
// top-level window).

#include <functional>
#include <string>

#include "settings/form_geometry.h"

class QWidget;

namespace tavimor {

class WidgetGeometry : public FormGeometry {
 public:
  // `frame` is the widget whose bounds are the window's; `record` the window's placement
  // and font; `zoomed` tells whether a pane is zoomed (none for other windows).
  WidgetGeometry(QWidget& frame, std::string className, bool isPane, const PaneSettings& record,
                 std::function<bool()> zoomed = {});

  std::string className() const override { return className_; }
  bool isPane() const override { return isPane_; }
  const PaneSettings& paneSettings() const override { return record_; }
  int32_t left() const override;
  int32_t top() const override;
  int32_t width() const override;
  int32_t height() const override;
  bool isMinimized() const override;
  bool isZoomed() const override { return zoomed_ && zoomed_(); }
  int32_t screenWidth() const override;
  int32_t screenHeight() const override;
  ScreenArea screenArea() const override;
  ScreenArea placementArea() const override;
  void setLeft(int32_t left) override;
  void setTop(int32_t top) override;
  void setHeight(int32_t height) override;
  void setWidth(int32_t width) override;

 private:
  QWidget& frame_;
  std::string className_;
  bool isPane_;
  const PaneSettings& record_;
  std::function<bool()> zoomed_;
};

// Size of the screen a widget is on (the primary screen when it is on none yet).
int32_t screenWidthOf(const QWidget& widget);
int32_t screenHeightOf(const QWidget& widget);
// The part of the desktop that windows may use: every screen, less panels and docks.
ScreenArea availableScreenAreaOf(const QWidget& widget);

}  // namespace tavimor
