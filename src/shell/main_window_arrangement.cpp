// The main window's arrangement of the panes: Tile, Cascade and Layer in the pane area,
// Zoom Pane, and the list of open panes in the Window menu.

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "browser/step_dispatcher.h"
#include "panes/pane_base.h"
#include "platform/command_names.h"
#include "shell/main_commands.h"
#include "shell/main_window.h"
#include "shell/window_arrangement.h"
#include "window/widget_geometry.h"

namespace tavimor {

std::vector<QMdiSubWindow*> TMainForm::arrangedSubWindows() const {
  std::vector<QMdiSubWindow*> windows;
  for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
    auto* pane = qobject_cast<TwSheet*>(window->widget());
    if (pane && pane->isClosed()) continue;
    if (window->isVisible() && !window->isMinimized()) windows.push_back(window);
  }
  return windows;
}

void TMainForm::tile(bool horizontal) {
  const std::vector<QMdiSubWindow*> windows = arrangedSubWindows();
  const QSize area = mdiArea_->viewport()->size();
  const std::vector<PaneRect> rects =
      tileRects(static_cast<int>(windows.size()), area.width(), area.height(), horizontal);
  for (size_t i = 0; i < windows.size(); ++i) {
    if (windows[i]->isMaximized()) windows[i]->showNormal();
    windows[i]->setGeometry(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
  }
}

// Cascaded from the bottom window up, so the one in front keeps the last place; the step is
// a sub-window's title bar.
void TMainForm::cascadePanes() {
  std::vector<QMdiSubWindow*> windows;
  for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::StackingOrder)) {
    auto* pane = qobject_cast<TwSheet*>(window->widget());
    if (pane && pane->isClosed()) continue;
    if (window->isVisible() && !window->isMinimized()) windows.push_back(window);
  }
  if (windows.empty()) return;
  QStyle* style = windows.front()->style();
  const int step = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front()) +
                   style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, windows.front());
  const QSize area = mdiArea_->viewport()->size();
  const std::vector<PaneRect> rects = cascadeRects(static_cast<int>(windows.size()), area.width(), area.height(), step);
  for (size_t i = 0; i < windows.size(); ++i) {
    if (windows[i]->isMaximized()) windows[i]->showNormal();
    windows[i]->setGeometry(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
  }
}

void TMainForm::layerPanes() {
  std::vector<QMdiSubWindow*> windows = arrangedSubWindows();
  std::reverse(windows.begin(), windows.end());
  for (QMdiSubWindow* window : windows) window->setGeometry(0, 0, PaneAreaWidth, PaneAreaHeight);
}

void TMainForm::applyArrangement() {
  switch (PaneArrangement) {
    case 'C': cascadePanes(); break;
    case 'H':
    case 'V': tile(tileHorizontal_); break;
    case 'L': layerPanes(); break;
    default: break;
  }
}

void TMainForm::TileHorizontal1Click() {
  if (!mdiPanes()) return;
  endZoom();
  tileHorizontal_ = true;
  PaneArrangement = 'H';
  tile(true);
}

void TMainForm::TileVertical1Click() {
  if (!mdiPanes()) return;
  endZoom();
  tileHorizontal_ = false;
  PaneArrangement = 'V';
  tile(false);
}

void TMainForm::Cascade1Click() {
  if (!mdiPanes()) return;
  endZoom();
  PaneArrangement = 'C';
  cascadePanes();
}

void TMainForm::Layer1Click() {
  if (!mdiPanes()) return;
  endZoom();
  PaneArrangement = 'L';
  layerPanes();
}

// The menu item keeps a mnemonic in both states; the pop-up menu's item has none.
void TMainForm::setZoomCaptions(bool zoomed) {
  commands_->action(command::ZoomPane1)
      ->setText(zoomed ? QStringLiteral("Un&Zoom Pane") : QStringLiteral("&Zoom Pane"));
  commands_->action(command::ZoomPane2)->setText(zoomed ? QStringLiteral("UnZoom Pane") : QStringLiteral("Zoom Pane"));
}

// An arrangement places every pane anew: a zoomed pane is no longer zoomed, and a later
// UnZoom must not put old bounds over the arrangement.
void TMainForm::endZoom() {
  bool any = false;
  for (TwSheet* pane : findChildren<TwSheet*>()) any = std::exchange(pane->Zoomed, false) || any;
  if (any) setZoomCaptions(false);
}

void TMainForm::ZoomPane1Click() {
  TwSheet* pane = targetPane();
  if (!pane) return;
  QWidget& frame = pane->frameWidget();
  if (pane->Zoomed) {
    const PaneBounds& b = pane->UnzoomedBounds;
    frame.move(b.Left, b.Top);
    frame.resize(b.Width, b.Height);
    pane->Zoomed = false;
    setZoomCaptions(false);
  } else {
    pane->UnzoomedBounds = {toPaneAreaExtent(frame.pos().x()), toPaneAreaExtent(frame.pos().y()),
                            toPaneAreaExtent(frame.height()), toPaneAreaExtent(frame.width())};
    if (mdiPanes()) {
      frame.setGeometry(0, 0, PaneAreaWidth, PaneAreaHeight);
    } else {
      // Below the main window, over the full width of the screen.
      const int top = frameGeometry().top() + frameGeometry().height();
      frame.move(0, top);
      frame.resize(screenWidthOf(*this), screenHeightOf(*this) - top);
    }
    pane->Zoomed = true;
    setZoomCaptions(true);
  }
  postStep(kStepCurrentPaneToFront);
}

// In multi-document style the Window menu lists the open panes after its own items.
void TMainForm::rebuildWindowList() {
  QMenu* menu = commands_->windowMenu();
  for (QAction* action : windowListActions_) {
    menu->removeAction(action);
    action->deleteLater();
  }
  windowListActions_.clear();
  if (!mdiPanes()) return;
  const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::CreationOrder);
  if (windows.isEmpty()) return;
  windowListActions_.push_back(menu->addSeparator());
  int number = 0;
  for (QMdiSubWindow* window : windows) {
    QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(++number).arg(window->windowTitle()));
    item->setCheckable(true);
    item->setChecked(window == mdiArea_->activeSubWindow());
    QPointer<QMdiSubWindow> target(window);
    connect(item, &QAction::triggered, this, [this, target] {
      if (target) mdiArea_->setActiveSubWindow(target);
    });
    windowListActions_.push_back(item);
  }
}

}  // namespace tavimor
