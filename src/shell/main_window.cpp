#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "browser/controller.h"
#include "browser/info_window_commands.h"
#include "browser/step_dispatcher.h"
#include "integration/qt/integration_commands.h"
#include "panes/classes_pane.h"
#include "panes/functions_pane.h"
#include "panes/hierarchy_pane.h"
#include "panes/pane_base.h"
#include "panes/script_pane.h"
#include "panes/variables_pane.h"
#include "pbaccess/qt/select_application_pane.h"
#include "platform/command_names.h"
#include "settings/qt/preferences_dialog.h"
#include "settings/qt/qt_font.h"
#include "settings/settings_store.h"
#include "shell/main_commands.h"
#include "shell/message_box.h"
#include "shell/repaint_throttle.h"
#include "shell/script_memo.h"
#include "shell/splash.h"
#include "shell/step_event.h"
#include "shell/text_commands.h"
#include "shell/widget_geometry.h"
#include "shell/window_arrangement.h"

namespace tavimor {

namespace {
constexpr const char* kMainFormClass = "TMainForm";
constexpr const char* kClassesPaneClass = "TwClasses";
constexpr const char* kSelectApplicationPaneClass = "TwSelapp";
// The five browser panes: closing any of them closes the Classes pane, which closes the rest.
constexpr const char* kBrowserPaneClasses[] = {"TwClasses", "TwVariables", "TwFunctions", "TwHierarchy", "TwScript"};
// The status bar is painted at most once per frame while an operation runs.
constexpr int kStatusRepaintMs = 16;

bool isBrowserPane(const TwSheet* pane) {
  for (const char* name : kBrowserPaneClasses) {
    if (pane->paneClassName() == name) return true;
  }
  return false;
}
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

void TMainForm::implementCommands() {
  CommandSet& c = *commands_;
  auto both = [&c](std::initializer_list<const char*> names, const std::function<void()>& handler) {
    for (const char* name : names) c.implement(name, handler);
  };
  both({command::Close1, command::tbCloseBtn}, [this] { FileCloseItemClick(); });
  both({command::ExitItem}, [this] { ExitItemClick(); });
  both({command::Cancel1, command::tbCancelBtn}, [this] { Cancel1Click(); });
  both({command::SelectApplication1, command::tbOpenBtn}, [this] { SelectApplication1Click(); });
  both({command::OpenTargetOrWorkspace1}, [this] { OpenTargetOrWorkspace1Click(); });
  both({command::OpenSourceFolder1}, [this] { OpenSourceFolder1Click(); });
  both({command::RefreshApplication1, command::tbRefreshBtn}, [this] { RefreshApplication1Click(); });
  both({command::Preferences1, command::ToolButton25}, [this] { Preferences1Click(); });
  both({command::PrintSetup1}, [this] { PrintSetup1Click(); });
  both({command::Print1, command::Print2, command::tbPrintBtn}, [this] { Print1Click(); });
  both({command::PrintPreview1, command::PrintPreview2, command::tbPrintPreviewBtn}, [this] { PrintPreview1Click(); });
  both({command::About1}, [this] { About1Click(); });
  both({command::ResetMRUList1}, [this] { ResetMRUList1Click(); });
  both({command::TileHorizontal1}, [this] { TileHorizontal1Click(); });
  both({command::TileVertical1}, [this] { TileVertical1Click(); });
  both({command::Cascade1}, [this] { Cascade1Click(); });
  both({command::Layer1}, [this] { Layer1Click(); });
  both({command::ZoomPane1, command::ZoomPane2}, [this] { ZoomPane1Click(); });
  both({command::FindaClass1, command::FindaClass2, command::tbFindBtn}, [this] { FindaClass1Click(); });
  both({command::FindInApplication1}, [this] { FindInApplication1Click(); });
  both({command::ObjectInformation1},
       [this] { guarded([this] { ToggleInfoWindow(*controller_, InfoWindow::ObjectInformation); }); });
  both({command::LibraryList1},
       [this] { guarded([this] { ToggleInfoWindow(*controller_, InfoWindow::LibraryList); }); });
  both({command::DuplicatesList1},
       [this] { guarded([this] { ToggleInfoWindow(*controller_, InfoWindow::DuplicateObjectsList); }); });
  both({command::ExpandAll1}, [this] {
    if (TwSheet* pane = targetPane()) pane->ExpandAll();
  });
  both({command::CollapseAll1}, [this] {
    if (TwSheet* pane = targetPane()) pane->CollapseAll();
  });
  both({command::tbAncestorEventsBtn},
       [this] { toggleDisplay(&Settings::AncestorEvents, command::tbAncestorEventsBtn); });
  both({command::tbAncestorVariablesBtn},
       [this] { toggleDisplay(&Settings::AncestorVariables, command::tbAncestorVariablesBtn); });
  both({command::tbAncestorFunctionsBtn},
       [this] { toggleDisplay(&Settings::AncestorFunctions, command::tbAncestorFunctionsBtn); });
  both({command::tbShowArgumentsBtn}, [this] { toggleDisplay(&Settings::ShowArguments, command::tbShowArgumentsBtn); });
  both({command::Ancestor1, command::Ancestor2, command::tbAncestorBtn},
       [this] { guarded([this] { dispatcher_->stepAncestryCommand(HistoryDirection::Ancestor); }); });
  both({command::Descendent1, command::Descendent2, command::tbDescendentBtn},
       [this] { guarded([this] { dispatcher_->stepAncestryCommand(HistoryDirection::Descendent); }); });
  textCommands_ = new TextCommands(*this);
  textCommands_->implement(c);
  integrationCommands_ = new IntegrationCommands(*this);
  integrationCommands_->implement(c, findChild<QMenu*>(QStringLiteral("Help1")));
}

// ---------------------------------------------------------------- UiHost

MsgAnswer TMainForm::messageBox(const std::string& text, const std::string& caption, MsgButtons buttons, MsgIcon icon,
                                MsgAnswer defaultButton) {
  if (messageBoxFunction_) return messageBoxFunction_(text, caption, buttons, icon, defaultButton);
  return runMessageBox(isVisible() ? this : nullptr, text, caption, buttons, icon, defaultButton);
}

void TMainForm::pumpMessages() { QCoreApplication::processEvents(); }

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

void TMainForm::setCommandEnabled(const std::string& name, bool enabled) { commands_->setEnabled(name, enabled); }

void TMainForm::setCommandChecked(const std::string& name, bool checked) { commands_->setChecked(name, checked); }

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

bool TMainForm::classesPaneExists() { return pane<TwClasses>() != nullptr; }

void TMainForm::closeClassesPane() {
  if (TwClasses* classes = pane<TwClasses>()) classes->closePane();
}

bool TMainForm::selectApplicationPaneOpen() { return pane<TwSelapp>() != nullptr; }

void TMainForm::closeSelectApplicationPane() {
  if (TwSelapp* selectApp = pane<TwSelapp>()) selectApp->closePane();
}

void TMainForm::closeMainWindow() { close(); }

// The Select Application pane fills itself once it is on screen.
void TMainForm::openSelectApplicationPane() {
  auto* pane = new TwSelapp(*this);  // owned by the pane area or the main window
  pane->showPane();
}

int TMainForm::runDialog(QDialog& dialog) { return dialogFunction_ ? dialogFunction_(dialog) : dialog.exec(); }

void TMainForm::openPreferencesDialog() {
  TwPreferences dialog(*this);
  runDialog(dialog);
}

std::optional<PaneSettings> TMainForm::paneFont(const std::string& paneClass) {
  if (TwSheet* pane = findPane(paneClass)) return pane->Placement;
  return std::nullopt;
}

void TMainForm::applyPaneFont(const std::string& paneClass, const PaneSettings& font, bool followsDefault) {
  TwSheet* pane = findPane(paneClass);
  if (!pane) return;
  pane->Placement.FontChoice = font.FontChoice;
  pane->Placement.FontName = font.FontName;
  pane->Placement.FontSize = font.FontSize;
  pane->Placement.FontStyle = font.FontStyle;
  pane->applyPaneFont(toQFont(font), followsDefault);
}

// The floating windows: the Select Application pane and the information windows.
void TMainForm::applyDefaultFontToWindows(const FontRecord& font) {
  if (TwSelapp* selectApp = pane<TwSelapp>()) selectApp->applyPaneFont(toQFont(font), true);
  applyDefaultFontToInfoWindows(font);
}

// Creating the Classes pane switches the browsing commands on; it creates its companions.
void TMainForm::createClassesPane() {
  auto* pane = new TwClasses(*this);  // owned by the pane area or the main window
  pane->showPane();
}

void TMainForm::fillClassTree(const std::string& hierarchyText) {
  if (TwClasses* classes = pane<TwClasses>()) classes->FillTree(hierarchyText);
}

bool TMainForm::selectClassNode(const std::string& name) {
  TwClasses* pane = this->pane<TwClasses>();
  return pane && pane->SelectNode(name);
}

void TMainForm::bringClassesPaneToFront() {
  if (TwClasses* classes = pane<TwClasses>()) classes->bringToFront();
}

FunctionsPaneView* TMainForm::functionsPane() { return pane<TwFunctions>(); }

VariablesPaneView* TMainForm::variablesPane() { return pane<TwVariables>(); }

HierarchyPaneView* TMainForm::hierarchyPane() { return pane<TwHierarchy>(); }

ScriptPaneView* TMainForm::scriptPane() { return pane<TwScript>(); }

void TMainForm::addPaneMenuItems() {
  if (PaneMenuAdded) return;
  // Tags 2, 3, 4, 5, 1: the order the panes are listed in, each naming the pane it raises.
  struct PaneItem {
    const char* caption;
    const char* paneClass;
  };
  static constexpr PaneItem kItems[] = {{"&Variables", "TwVariables"},
                                        {"&Functions", "TwFunctions"},
                                        {"&Hierarchy", "TwHierarchy"},
                                        {"&Script", "TwScript"},
                                        {"&Classes", kClassesPaneClass}};
  QMenu* menu = commands_->windowMenu();
  menu->addSeparator();
  for (const PaneItem& item : kItems) {
    const std::string paneClass = item.paneClass;
    connect(menu->addAction(QString::fromLatin1(item.caption)), &QAction::triggered, this, [this, paneClass] {
      if (TwSheet* pane = findPane(paneClass)) bringPaneToFront(*pane);
    });
  }
  PaneMenuAdded = true;
}

void TMainForm::bringCurrentPaneToFront() {
  if (CurrentPane) bringPaneToFront(*CurrentPane);
}

void TMainForm::bringPaneToFront(TwSheet& pane) {
  QWidget& frame = pane.frameWidget();
  frame.raise();
  if (QMdiSubWindow* window = pane.subWindow()) {
    mdiArea_->setActiveSubWindow(window);
  } else {
    frame.activateWindow();
  }
}

// ---------------------------------------------------------------- panes

bool TMainForm::mdiPanes() const { return controller_->settings.MdiPanes; }

TwSheet* TMainForm::findPane(const std::string& className) const {
  for (TwSheet* pane : findChildren<TwSheet*>()) {
    if (!pane->isClosed() && pane->paneClassName() == className) return pane;
  }
  return nullptr;
}

TwSheet* TMainForm::activeChildPane() const {
  if (QMdiSubWindow* active = mdiArea_->activeSubWindow()) {
    if (auto* pane = qobject_cast<TwSheet*>(active->widget()); pane && !pane->isClosed()) return pane;
  }
  return nullptr;
}

TwSheet* TMainForm::targetPane() const {
  if (TwSheet* pane = activeChildPane()) return pane;
  return CurrentPane;
}

ScriptMemoPane* TMainForm::scriptMemoPane() const {
  for (TwSheet* pane : findChildren<TwSheet*>()) {
    if (auto* script = dynamic_cast<ScriptMemoPane*>(pane); script && !pane->isClosed()) return script;
  }
  return nullptr;
}

QPlainTextEdit* TMainForm::scriptMemo() const {
  ScriptMemoPane* script = scriptMemoPane();
  return script ? script->scriptMemo() : nullptr;
}

void TMainForm::onSubWindowActivated(QMdiSubWindow* window) {
  if (!window) return;
  if (auto* pane = qobject_cast<TwSheet*>(window->widget()); pane && !pane->isClosed()) {
    guarded([pane] { pane->FormActivate(); });
  }
}

void TMainForm::popupPaneMenu(const QPoint& globalPos) { PopupMenu1->popup(globalPos); }

// Save As belongs to the Script pane, Expand All and Collapse All to the Classes pane.
void TMainForm::updatePaneMenu() {
  if (!CurrentPane) return;
  QAction* saveAs = commands_->action(command::SaveAs2);
  QAction* n16 = PopupMenu1->findChild<QAction*>(QStringLiteral("N16"));
  const bool classes = CurrentPane->paneClassName() == kClassesPaneClass;
  saveAs->setVisible(!classes && CurrentPane->paneClassName() == "TwScript");
  for (QAction* item : {n16, commands_->action(command::CollapseAll1), commands_->action(command::ExpandAll1)}) {
    if (item) item->setVisible(classes);
  }
}

void TMainForm::lendTimer(QObject* borrower, std::function<void()> handler) {
  returnTimer();
  timerHandler_ =
      connect(&Timer1, &QTimer::timeout, borrower, [this, handler = std::move(handler)] { guarded(handler); });
  // A borrower that goes away returns the timer, so it does not tick on for nobody.
  timerBorrowerGone_ = connect(borrower, &QObject::destroyed, this, [this] { returnTimer(); });
  Timer1.start();
}

void TMainForm::returnTimer() {
  Timer1.stop();
  for (QMetaObject::Connection* connection : {&timerHandler_, &timerBorrowerGone_}) {
    if (*connection) disconnect(*connection);
    *connection = {};
  }
}

// ---------------------------------------------------------------- events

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
    closeClassesPane();
    for (TwSheet* pane : findChildren<TwSheet*>()) {
      if (!pane->isClosed()) pane->closePane();
    }
    WidgetGeometry geometry(*this, kMainFormClass, false, placement_);
    WriteFormPlacement(controller_->settingsContext(), geometry);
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

// ---------------------------------------------------------------- commands

void TMainForm::FileCloseItemClick() {
  for (int cell = 0; cell < 3; ++cell) setStatusCell(cell, "");
  if (QMdiSubWindow* active = mdiArea_->activeSubWindow()) {
    auto* pane = qobject_cast<TwSheet*>(active->widget());
    if (pane && isBrowserPane(pane) && classesPaneExists()) {
      closeClassesPane();
    } else {
      active->close();
    }
    return;
  }
  if (TwSheet* selectApp = pane<TwSelapp>()) {
    selectApp->closePane();
  } else if (TwSheet* classes = pane<TwClasses>()) {
    classes->closePane();
  } else {
    close();
  }
}

void TMainForm::ExitItemClick() { close(); }

void TMainForm::Cancel1Click() { dispatcher_->cancelCommand(); }

void TMainForm::SelectApplication1Click() {
  guarded([this] { dispatcher_->selectApplicationCommand(); });
}

void TMainForm::OpenTargetOrWorkspace1Click() {
  // The dialog starts where the targets offered now are.
  const std::string& source = controller_->state.TargetSource;
  const QString start = source.empty() ? QString() : QFileInfo(toQString(source)).absolutePath();
  // Several libraries chosen at once are opened as one library list, in the order chosen.
  const QString file = targetFileChooser_
                           ? targetFileChooser_(start)
                           : QFileDialog::getOpenFileNames(
                                 this, QStringLiteral("Open Target or Workspace"), start,
                                 QStringLiteral("PowerBuilder Workspaces, Targets and Libraries (*.pbw *.pbt *.pbl "
                                                "*.pbd);;PowerBuilder Libraries (*.pbl *.pbd)"))
                                 .join(QLatin1Char(';'));
  if (file.isEmpty()) return;
  guarded([this, &file] { dispatcher_->openTargetCommand(fromQString(file)); });
}

void TMainForm::OpenSourceFolder1Click() {
  const QString folder = sourceFolderChooser_
                             ? sourceFolderChooser_(QString())
                             : QFileDialog::getExistingDirectory(this, QStringLiteral("Open Source Folder"));
  if (folder.isEmpty()) return;
  guarded([this, &folder] { dispatcher_->openTargetCommand(fromQString(folder)); });
}

void TMainForm::RefreshApplication1Click() {
  guarded([this] { dispatcher_->refreshApplicationCommand(); });
}

void TMainForm::Preferences1Click() {
  guarded([this] { dispatcher_->preferencesCommand(); });
}

QPrinter& TMainForm::printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>();
  return *printer_;
}

void TMainForm::PrintSetup1Click() {
  QPageSetupDialog dialog(&printer(), this);
  dialog.exec();
}

TwSheet* TMainForm::printTargetPane() const { return mdiPanes() ? activeChildPane() : CurrentPane.data(); }

void TMainForm::Print1Click() {
  if (TwSheet* pane = printTargetPane()) guarded([pane] { pane->PrintPane(); });
}

void TMainForm::PrintPreview1Click() {
  controller_->state.PreviewRequested = true;
  Print1Click();
  controller_->state.PreviewRequested = false;
}

void TMainForm::About1Click() {
  controller_->state.AboutMode = true;
  TwSplash about(this, true);
  about.exec();
  controller_->state.AboutMode = false;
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

void TMainForm::rebuildRecentMenu(const std::vector<std::string>& recentClasses) {
  constexpr int kMaxRecentItems = 9;
  const int wanted = std::min<int>(static_cast<int>(recentClasses.size()), kMaxRecentItems);
  while (RecentItemCount < wanted) {
    const int number = ++RecentItemCount;
    QAction* item = commands_->fileMenu()->addAction(QStringLiteral("&%1 ").arg(number));
    item->setObjectName(QStringLiteral("RecentItem%1").arg(number));
    connect(item, &QAction::triggered, this, [this, number] { RecentClassClick(number); });
    RecentItems.push_back(item);
  }
  for (int n = 1; n <= RecentItemCount && n <= wanted; ++n) {
    RecentItems[n - 1]->setText(QStringLiteral("&%1 %2").arg(n).arg(toQString(recentClasses[n - 1])));
    RecentItems[n - 1]->setData(toQString(recentClasses[n - 1]));  // the class, whatever the caption shows
    pumpMessages();
  }
}

void TMainForm::RecentClassClick(int number) {
  if (number < 1 || number > static_cast<int>(RecentItems.size())) return;
  const std::string name = fromQString(RecentItems[number - 1]->data().toString());
  guarded([this, &name] { dispatcher_->recentClassCommand(name); });
}

void TMainForm::ResetMRUList1Click() {
  for (QAction* item : RecentItems) {
    commands_->fileMenu()->removeAction(item);
    item->deleteLater();
    pumpMessages();
  }
  RecentItems.clear();
  dispatcher_->resetRecentClasses();
  RecentItemCount = 0;
}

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
  tileHorizontal_ = true;
  PaneArrangement = 'H';
  tile(true);
}

void TMainForm::TileVertical1Click() {
  if (!mdiPanes()) return;
  tileHorizontal_ = false;
  PaneArrangement = 'V';
  tile(false);
}

void TMainForm::Cascade1Click() {
  if (!mdiPanes()) return;
  PaneArrangement = 'C';
  cascadePanes();
}

void TMainForm::Layer1Click() {
  if (!mdiPanes()) return;
  PaneArrangement = 'L';
  layerPanes();
}

void TMainForm::setZoomCaptions(const QString& caption) {
  commands_->action(command::ZoomPane1)->setText(caption);
  commands_->action(command::ZoomPane2)->setText(caption);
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
    setZoomCaptions(QStringLiteral("Zoom Pane"));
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
    setZoomCaptions(QStringLiteral("UnZoom Pane"));
  }
  postStep(kStepCurrentPaneToFront);
}

void TMainForm::toggleDisplay(bool Settings::*setting, const char* command) {
  guarded([&] { commands_->setChecked(command, dispatcher_->toggleDisplay(setting)); });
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
