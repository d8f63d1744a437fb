#include "window/widget_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tavimor {

namespace {
QScreen* screenOf(const QWidget& widget) {
  QScreen* screen = widget.screen();
  return screen ? screen : QGuiApplication::primaryScreen();
}

QRect screenRectOf(const QWidget& widget) {
  QScreen* screen = screenOf(widget);
  return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}
}  // namespace

int32_t screenWidthOf(const QWidget& widget) { return screenRectOf(widget).width(); }

ScreenArea availableScreenAreaOf(const QWidget& widget) {
  QScreen* screen = screenOf(widget);
  if (!screen) return {};
  const QRect area = screen->availableVirtualGeometry();
  return {area.left(), area.top(), area.width(), area.height()};
}
int32_t screenHeightOf(const QWidget& widget) { return screenRectOf(widget).height(); }

WidgetGeometry::WidgetGeometry(QWidget& frame, std::string className, bool isPane, const PaneSettings& record,
                               std::function<bool()> zoomed)
    : frame_(frame), className_(std::move(className)), isPane_(isPane), record_(record), zoomed_(std::move(zoomed)) {}

// Position and size are the window's own, without the frame the window manager adds: the
// geometry saved is the one restored. (Saving the frame's corner and restoring it as the
// window's let a window creep up by its title bar at every start.) A multi-document child
// has no frame of its own, so both are the same there.
int32_t WidgetGeometry::left() const { return frame_.geometry().x(); }
int32_t WidgetGeometry::top() const { return frame_.geometry().y(); }
int32_t WidgetGeometry::width() const { return frame_.width(); }
int32_t WidgetGeometry::height() const { return frame_.height(); }
bool WidgetGeometry::isMinimized() const { return frame_.isMinimized(); }
int32_t WidgetGeometry::screenWidth() const { return screenWidthOf(frame_); }
int32_t WidgetGeometry::screenHeight() const { return screenHeightOf(frame_); }

ScreenArea WidgetGeometry::screenArea() const {
  // A top-level window may stand on any screen; a multi-document child is held to a
  // screen-sized area of its parent, as before.
  if (!frame_.isWindow()) return FormGeometry::screenArea();
  return availableScreenAreaOf(frame_);
}
ScreenArea WidgetGeometry::placementArea() const {
  if (!frame_.isWindow() && frame_.parentWidget()) {
    const QSize area = frame_.parentWidget()->size();
    return {0, 0, area.width(), area.height()};
  }
  QScreen* screen = screenOf(frame_);
  if (!screen) return {};
  const QRect area = screen->availableGeometry();
  return {area.left(), area.top(), area.width(), area.height()};
}
void WidgetGeometry::setLeft(int32_t left) {
  const QRect r = frame_.geometry();
  frame_.setGeometry(left, r.y(), r.width(), r.height());
}
void WidgetGeometry::setTop(int32_t top) {
  const QRect r = frame_.geometry();
  frame_.setGeometry(r.x(), top, r.width(), r.height());
}
void WidgetGeometry::setHeight(int32_t height) { frame_.resize(frame_.width(), height); }
void WidgetGeometry::setWidth(int32_t width) { frame_.resize(width, frame_.height()); }

}  // namespace tavimor
