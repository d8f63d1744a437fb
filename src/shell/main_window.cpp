#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrinter>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>

#include "browser/controller.h"
#include "browser/step_dispatcher.h"
#include "panes/pane_base.h"
#include "pbaccess/qt/select_application_pane.h"
#include "platform/command_names.h"
#include "settings/recent_applications.h"
#include "settings/settings_store.h"
#include "shell/main_commands.h"
#include "shell/message_box.h"
#include "shell/recent_applications_menu.h"
#include "shell/repaint_throttle.h"
#include "window/step_event.h"
#include "window/widget_geometry.h"

namespace tavimor {

namespace {
constexpr const char* kMainFormClass = "TMainForm";
// The status bar is painted at most once per frame while an operation runs.
constexpr int kStatusRepaintMs = 16;
constexpr qint64 kWindowSystemPumpMs = 2;
}  // namespace

TMainForm::TMainForm(const AppState& start) : QMainWindow(nullptr) {
  setObjectName(QLatin1String(kMainFormClass));
  // FormCreate: the controller with the start-up values; panes are not multi-document
  // children until the settings say so at kStepStartUp.
  controller_ = std::make_unique<TController>(*this);
  controller_->state = start;
  BuildSettingsPath(controller_->settingsContext());
  controller_->settings.MdiPanes = false;
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    controller_->state.SmallFontsDisplay = qRound(screen->logicalDotsPerInch()) == 96;
  }
  dispatcher_ = std::make_unique<StepDispatcher>(*controller_);
  dispatcher_->LoadSettings = [](TController& c) { LoadSettings(c.settingsContext()); };

  Timer1.setInterval(10);
  buildWindow();
  implementCommands();
}

TMainForm::~TMainForm() {
  // Sub-window activations during the teardown must not reach this half-destroyed window.
  mdiArea_->disconnect(this);
  // The panes go first, while the main window they refer to is still whole.
  qDeleteAll(findChildren<TwSheet*>());
  if (busyCursor_) QGuiApplication::restoreOverrideCursor();
}

void TMainForm::buildWindow() {
  setWindowTitle(QString::fromUtf8("Tavimor - PowerBuilder \xC2\xAE Supplemental Browser"));
  setWindowIcon(programIcon());
  QFont arial(QStringLiteral("Arial"));
  arial.setPixelSize(13);
  setFont(arial);
  resize(640, 480);

  commands_ = new CommandSet(this);
  commands_->buildMainMenu(menuBar());
  connect(commands_->windowMenu(), &QMenu::aboutToShow, this, &TMainForm::rebuildWindowList);
  recentApplications_ = new RecentApplicationsMenu(
      {[this] { return recentApplicationItems(ReadRecentApplications(controller_->settingsContext())); },
       [this] { return controller_->state.Busy; },
       [this](const std::string& path) { guarded([this, &path] { dispatcher_->openTargetCommand(path); }); }},
      commands_->fileMenu());
  commands_->fileMenu()->insertMenu(commands_->action(command::RefreshApplication1), recentApplications_);
  connect(commands_->fileMenu(), &QMenu::aboutToShow, recentApplications_, &RecentApplicationsMenu::rebuild);

  toolBar_ = addToolBar(QStringLiteral("ToolBar1"));
  toolBar_->setObjectName(QStringLiteral("ToolBar1"));
  toolBar_->setMovable(false);
  toolBar_->setFloatable(false);
  toolBar_->setIconSize(QSize(16, 16));
  toolBar_->setContextMenuPolicy(Qt::PreventContextMenu);
  commands_->buildToolBar(toolBar_);
  for (QAction* action : toolBar_->actions()) {
    if (QWidget* button = toolBar_->widgetForAction(action); button && !action->isSeparator()) {
      button->setFixedSize(26, 24);
    }
  }

  mdiArea_ = new QMdiArea(this);
  mdiArea_->setObjectName(QStringLiteral("ClientArea"));
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setCentralWidget(mdiArea_);
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, &TMainForm::onSubWindowActivated);

  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("StatusBar1"));
  const int designWidths[3] = {125, 250, 50};
  for (int i = 0; i < 3; ++i) {
    cellLabels_[i] = new QLabel(bar);
    cellLabels_[i]->setObjectName(QStringLiteral("Cell%1").arg(i));
    cellLabels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    cellLabels_[i]->setFixedWidth(designWidths[i]);
    bar->addWidget(cellLabels_[i]);
  }
  bar->installEventFilter(this);
  // The load's progress covers cell 2, which a load leaves alone.
  progressBar_ = new QProgressBar(cellLabels_[2]);
  progressBar_->setObjectName(QStringLiteral("ProgressBar1"));
  progressBar_->setRange(0, 100);
  progressBar_->hide();
  cellLabels_[2]->installEventFilter(this);
  statusRepaint_ = new RepaintThrottle(
      kStatusRepaintMs, [this] { showStatusBar(); }, this);
  bar->setContextMenuPolicy(Qt::CustomContextMenu);
  statusMenu_ = new QMenu(this);
  cellAction_ = statusMenu_->addAction(QStringLiteral("Maximize Cell"));
  cellAction_->setObjectName(QStringLiteral("CellMenuItem"));
  connect(cellAction_, &QAction::triggered, this, [this] {
    if (cells_.cellMaximized()) {
      RestoreCellClick();
    } else {
      MaximizeCellClick();
    }
  });
  connect(bar, &QWidget::customContextMenuRequested, this, [this, bar](const QPoint& pos) {
    cellAction_->setText(cells_.cellMaximized() ? QStringLiteral("Restore Cell") : QStringLiteral("Maximize Cell"));
    statusMenu_->popup(bar->mapToGlobal(pos));
  });

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  commands_->buildPaneMenu(PopupMenu1);
  connect(PopupMenu1, &QMenu::aboutToShow, this, &TMainForm::updatePaneMenu);
}

MsgAnswer TMainForm::messageBox(const std::string& text, const std::string& caption, MsgButtons buttons, MsgIcon icon,
                                MsgAnswer defaultButton) {
  if (messageBoxFunction_) return messageBoxFunction_(text, caption, buttons, icon, defaultButton);
  return runMessageBox(isVisible() ? this : nullptr, text, caption, buttons, icon, defaultButton);
}

void TMainForm::pumpMessages() {
  // Posted events (a queued command, a Cancel, a repaint) are delivered at every pump; the
  // window system and the timers are asked at most every kWindowSystemPumpMs, since asking
  // them costs more than a short unit of work such as one entry of a load.
  QCoreApplication::sendPostedEvents();
  if (sinceWindowSystemPump_.isValid() && sinceWindowSystemPump_.elapsed() < kWindowSystemPumpMs) return;
  QCoreApplication::processEvents();
  sinceWindowSystemPump_.start();
}

void TMainForm::postStep(int step) { QCoreApplication::postEvent(this, new StepEvent(step)); }

void TMainForm::setStatusCell(int cell, const std::string& text) {
  if (cell < 0 || cell > 2) return;
  cellTexts_[cell] = toQString(text);
  statusRepaint_->request(controller_->state.Busy);
}

void TMainForm::showProgress(int percent) {
  progress_ = percent;
  // Removed at once: the load is over.
  statusRepaint_->request(controller_->state.Busy && percent >= 0);
}

void TMainForm::showStatusBar() {
  for (int i = 0; i < 3; ++i) {
    if (cellLabels_[i]->text() != cellTexts_[i]) cellLabels_[i]->setText(cellTexts_[i]);
  }
  if (progress_ >= 0) progressBar_->setValue(progress_);
  progressBar_->setVisible(progress_ >= 0);
}

void TMainForm::setHint(const std::string& text) { DisplayHint(toQString(text)); }

void TMainForm::beep() { QApplication::beep(); }

void TMainForm::setBusyCursor(bool busy) {
  if (busy == busyCursor_) return;
  busyCursor_ = busy;
  if (busy) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
}

void TMainForm::busyChanged(bool busy) {
  commands_->setBusy(busy);
  if (!busy) statusRepaint_->request(false);
}

void TMainForm::startUpMainWindow() {
  CurrentPane = nullptr;
  for (QAction* item : RecentItems) {
    commands_->fileMenu()->removeAction(item);
    item->deleteLater();
  }
  RecentItems.clear();
  RecentItemCount = 0;
  PaneMenuAdded = false;
  PaneArrangement = ' ';
  ImageListRes.clear();
}

void TMainForm::applyToolbarStyle(bool flat) {
  for (QAction* action : toolBar_->actions()) {
    if (auto* button = qobject_cast<QToolButton*>(toolBar_->widgetForAction(action))) button->setAutoRaise(flat);
  }
}

bool TMainForm::addKindIcon(int kind, const std::string& iconName) { return ImageListRes.add(iconName); }

void TMainForm::closeMainWindow() { close(); }

bool TMainForm::event(QEvent* event) {
  if (event->type() == StepEvent::kType) {
    const int step = static_cast<StepEvent*>(event)->step();
    guarded([this, step] { dispatcher_->runStep(step); });
    return true;
  }
  if (event->type() == QEvent::StatusTip) {
    DisplayHint(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (firstShowDone_) return;
  firstShowDone_ = true;
  // FormShow: the stored placement, then the start chain.
  guarded([this] {
    WidgetGeometry geometry(*this, kMainFormClass, false, placement_);
    ReadFormPlacement(controller_->settingsContext(), geometry, true, placement_);
  });
  cells_.restore();
  postStep(kStepStartUp);
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TMainForm::FormResize() {
  const int clientHeight = height() - (menuBar()->isVisible() ? menuBar()->height() : 0);
  const int toolHeight = toolBar_->isVisible() ? toolBar_->height() : 0;
  PaneAreaHeight = toPaneAreaExtent(clientHeight - toolHeight - statusBar()->height() - 4);
  PaneAreaWidth = toPaneAreaExtent(width() - 4);
  cells_.resize(PaneAreaWidth);
  applyCellWidths();
  if (!mdiPanes()) return;
  if (TwSheet* selectApp = pane<TwSelapp>()) {
    selectApp->frameWidget().setGeometry(0, 0, PaneAreaWidth, PaneAreaHeight);
  } else {
    applyArrangement();
  }
}

void TMainForm::applyCellWidths() {
  for (int i = 0; i < 3; ++i) {
    const int width = std::max(0, cells_.shown()[i]);
    cellLabels_[i]->setFixedWidth(width);
    cellLabels_[i]->setVisible(width > 0);
  }
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == statusBar() && event->type() == QEvent::MouseButtonPress) {
    StatusBarMouseDown(static_cast<QMouseEvent*>(event)->position().toPoint().x());
  }
  if (watched == cellLabels_[2] && event->type() == QEvent::Resize) {
    progressBar_->setGeometry(cellLabels_[2]->contentsRect());
  }
  return QMainWindow::eventFilter(watched, event);
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (endedByException_ || closed_) {
    event->accept();
    return;
  }
  bool allowed = false;
  guarded([this, &allowed] { allowed = dispatcher_->queryClose(); });
  if (!allowed || endedByException_) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

void TMainForm::FormClose() {
  guarded([this] {
    // Every window's placement and the settings are one save: one box should it be refused.
    const SettingsSave save(controller_->settingsContext());
    closeClassesPane();
    for (TwSheet* pane : findChildren<TwSheet*>()) {
      if (!pane->isClosed()) pane->closePane();
    }
    WidgetGeometry geometry(*this, kMainFormClass, false, placement_);
    WriteFormPlacement(controller_->settingsContext(), geometry);
    // Windows a first run never opened keep their first-run placement for the next start.
    const QSize panes = mdiArea_->viewport()->size();
    WriteFirstRunPlacements(controller_->settingsContext(), geometry.placementArea(),
                            mdiPanes() ? ScreenArea{0, 0, panes.width(), panes.height()} : geometry.placementArea());
    SaveSettings(controller_->settingsContext());
  });
  closed_ = true;
  emit mainWindowClosed();
}

void TMainForm::HandleAppException(const std::string& message) {
  if (endedByException_) return;
  endedByException_ = true;
  messageBox(message.empty() ? "Unknown exception." : message, "Tavimor", MsgButtons::Ok, MsgIcon::Error,
             MsgAnswer::Ok);
  QCoreApplication::exit(1);
}

void TMainForm::DisplayHint(const QString& hint) {
  if (!hint.isEmpty()) {
    cellTexts_[0] = hint;
    statusRepaint_->request(controller_->state.Busy);
  } else {
    controller_->ShowStatus(controller_->state.LastStatusText);
  }
}

void TMainForm::StatusBarMouseDown(int x) { cells_.press(x); }

void TMainForm::MaximizeCellClick() {
  cells_.maximize();
  applyCellWidths();
}

void TMainForm::RestoreCellClick() {
  cells_.restore();
  applyCellWidths();
}

}  // namespace tavimor
