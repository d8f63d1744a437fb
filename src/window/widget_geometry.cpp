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

// Position is the outer frame's (as a top-level window is moved); size is the window's own.
int32_t WidgetGeometry::left() const { return frame_.pos().x(); }
int32_t WidgetGeometry::top() const { return frame_.pos().y(); }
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
void WidgetGeometry::setLeft(int32_t left) { frame_.move(left, frame_.pos().y()); }
void WidgetGeometry::setTop(int32_t top) { frame_.move(frame_.pos().x(), top); }
void WidgetGeometry::setHeight(int32_t height) { frame_.resize(frame_.width(), height); }
void WidgetGeometry::setWidth(int32_t width) { frame_.resize(width, frame_.height()); }

}  // namespace tavimor
