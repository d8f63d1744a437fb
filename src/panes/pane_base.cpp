#include "panes/pane_base.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPalette>

#include "browser/controller.h"
#include "browser/step_dispatcher.h"
#include "settings/settings_store.h"
#include "window/pane_host.h"
#include "window/qt_font.h"
#include "window/widget_geometry.h"

namespace tavimor {

int lineHeightFor(int pointSize, bool smallFontsDisplay) {
  static constexpr int kSmallFonts[12] = {5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 18, 19};
  static constexpr int kLargeFonts[12] = {7, 8, 9, 10, 11, 12, 13, 16, 17, 19, 21, 24};
  const int* table = smallFontsDisplay ? kSmallFonts : kLargeFonts;
  if (pointSize < 1) return table[0];
  if (pointSize <= 12) return table[pointSize - 1];
  return (table[11] * pointSize + 6) / 12;  // beyond the table: in proportion to 12 points
}

TwSheet::TwSheet(PaneHost& host, std::string className, PaneStyle style)
    : QWidget(nullptr), host_(host), className_(std::move(className)) {
  setObjectName(QString::fromStdString(className_));
  setAttribute(Qt::WA_DeleteOnClose);
  // Style: a multi-document child without system menu, minimise and maximise buttons, or a
  // top-level window of the main window with minimise and maximise but no system menu; a
  // floating window has every button and stays on top, whatever the setting.
  if (style == PaneStyle::Floating) {
    setParent(&host_.hostWidget(), Qt::Window | Qt::WindowStaysOnTopHint);
  } else if (host_.mdiPanes()) {
    subWindow_ = host_.paneArea()->addSubWindow(this, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  } else {
    setParent(&host_.hostWidget(),
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
  }
  // The main window's shortcuts work in a window of its own as well.
  if (!subWindow_) addActions(host_.hostWidget().actions());
  applyPlacement();
}

TwSheet::~TwSheet() {
  if (host_.currentPane() == this) host_.setCurrentPane(nullptr);
}

QWidget& TwSheet::frameWidget() {
  if (subWindow_) return *subWindow_;
  return *this;
}

// Creation: placement and font from the pane's section, kept on the screen; not zoomed.
void TwSheet::applyPlacement() {
  QWidget& frame = frameWidget();
  WidgetGeometry geometry(frame, className_, true, Placement, [this] { return Zoomed; });
  host_.guarded([&] { ReadFormPlacement(host_.controller().settingsContext(), geometry, false, Placement); });
  clampPlacement(Placement, geometry.screenArea());
  // The window's own area, as WidgetGeometry saves it (a top-level pane's frame is not its own).
  frame.setGeometry(Placement.Left, Placement.Top, Placement.Width, Placement.Height);
  setFont(toQFont(Placement));
  Zoomed = false;
}

// Minimised or zoomed panes keep the placement stored before (the settings store checks).
void TwSheet::savePlacement() {
  if (placementSaved_) return;
  placementSaved_ = true;
  WidgetGeometry geometry(frameWidget(), className_, true, Placement, [this] { return Zoomed; });
  host_.guarded([&] { WriteFormPlacement(host_.controller().settingsContext(), geometry); });
}

void TwSheet::showPane() {
  frameWidget().show();
  if (subWindow_) host_.paneArea()->setActiveSubWindow(subWindow_);
}

void TwSheet::closePane() {
  if (closed_) return;
  if (subWindow_) {
    subWindow_->close();
  } else {
    close();
  }
}

void TwSheet::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (!event->isAccepted()) return;
  savePlacement();
  closed_ = true;
  if (host_.currentPane() == this) host_.setCurrentPane(nullptr);
}

void TwSheet::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A top-level pane's activation; multi-document children are told by the main window.
  if (event->type() == QEvent::ActivationChange && !subWindow_ && isActiveWindow() && !closed_) {
    host_.guarded([this] { FormActivate(); });
  }
}

void TwSheet::FormActivate() { host_.setCurrentPane(this); }

void TwSheet::selectRowAgain(const QModelIndex& row) {
  QAbstractItemView* view = rowView();
  if (!view) return;
  view->setCurrentIndex(row);
  view->scrollTo(row);
}

void TwSheet::applyPaneFont(const QFont& font, bool followsDefault) { setFont(font); }

void TwSheet::PrintPane() {
  if (!host_.mdiPanes()) host_.uiHost().postStep(kStepCurrentPaneToFront);
}

void TwSheet::popupPaneMenu(const QPoint& globalPos) {
  QWidget& frame = frameWidget();
  frame.raise();
  if (subWindow_) host_.paneArea()->setActiveSubWindow(subWindow_);
  host_.popupPaneMenu(globalPos);
}

void TwSheet::attachPaneMenu(QWidget* control) {
  control->setContextMenuPolicy(Qt::CustomContextMenu);
  // A scroll area reports the position in its viewport.
  auto* area = qobject_cast<QAbstractScrollArea*>(control);
  QWidget* origin = area ? area->viewport() : control;
  connect(control, &QWidget::customContextMenuRequested, this,
          [this, origin](const QPoint& pos) { popupPaneMenu(origin->mapToGlobal(pos)); });
  if (auto* view = qobject_cast<QAbstractItemView*>(control)) keepSelectionOnRightClick(view);
}

namespace {
class RightButtonFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick: return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
      default: return QObject::eventFilter(watched, event);
    }
  }
};
}  // namespace

void TwSheet::keepSelectionOnRightClick(QAbstractItemView* view) {
  view->viewport()->installEventFilter(new RightButtonFilter(view->viewport()));
}

void TwSheet::keepSelectionVisible(QWidget* view) {
  QPalette palette = view->palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Active, QPalette::HighlightedText));
  view->setPalette(palette);
}

void TwSheet::beginDeferredShow() {
  SelectionShown = false;
  host_.lendTimer(this, [this] { ActivationTick(); });
}

void TwSheet::finishDeferredShow() {
  host_.returnTimer();
  if (!SelectionShown) ShowSelectedItem();
}

}  // namespace tavimor
