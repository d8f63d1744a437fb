#pragma once
// TMainForm: the main window. It owns the controller, hands every posted start-chain step
// to the step dispatcher, carries the status bar, the menus, the tool bar and the pane
// pop-up menu, arranges the panes, and is the UI host through which the core reaches the
// user interface.
//
// Its definitions are split by concern: main_window.cpp (the window, its status bar, the
// start-up and the closing), main_window_commands.cpp (the commands and their handlers),
// main_window_panes.cpp (the panes as the UI host hands them out), main_window_arrangement.cpp
// (tiling, zoom and the Window menu's list), main_window_info_windows.cpp (the floating
// information windows), main_window_search.cpp (Find in Application) and
// main_window_datawindows.cpp (the DataWindows window).

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "browser/app_state.h"
#include "browser/browser_host.h"
#include "browser/search_pattern.h"
#include "panes/pane_base.h"
#include "settings/search_history.h"
#include "settings/settings.h"
#include "shell/status_cells.h"
#include "window/kind_icons.h"
#include "window/pane_host.h"

class QAction;
class QDialog;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QProgressBar;
class QToolBar;

namespace tavimor {

class CommandSet;
class RecentApplicationsMenu;
class RepaintThrottle;
class ScriptMemoPane;
class StepDispatcher;
class TController;
class TextCommands;
class ExchangeCommands;
class ReferenceCommands;
class IntegrationCommands;
class TwInfoWindow;

class TMainForm : public QMainWindow, public BrowserHost, public PaneHost {
  Q_OBJECT

 public:
  // `start` carries the values decided at process start (ExeBaseName, the settings
  // location); the settings themselves are read at kStepStartUp.
  explicit TMainForm(const AppState& start);
  ~TMainForm() override;

  // PaneHost
  TController& controller() override { return *controller_; }
  UiHost& uiHost() override { return *this; }
  const KindImageList& kindImages() const override { return ImageListRes; }
  QWidget& hostWidget() override { return *this; }
  void HandleAppException(const std::string& message) override;
  TwSheet* currentPane() const override { return CurrentPane; }
  void setCurrentPane(TwSheet* pane) override { CurrentPane = pane; }
  TwSheet* findPane(const std::string& className) const override;
  bool mdiPanes() const override;
  QMdiArea* paneArea() const override { return mdiArea_; }
  int16_t paneAreaWidth() const override { return PaneAreaWidth; }
  int16_t paneAreaHeight() const override { return PaneAreaHeight; }
  void popupPaneMenu(const QPoint& globalPos) override;
  void lendTimer(QObject* borrower, std::function<void()> handler) override;
  void returnTimer() override;
  void openDataWindow(const std::string& name) override;
  int runDialog(QDialog& dialog) override;
  QPrinter& printer() override;

  StepDispatcher& dispatcher() { return *dispatcher_; }
  CommandSet& commands() { return *commands_; }
  TextCommands& textCommands() { return *textCommands_; }
  IntegrationCommands& integrationCommands() { return *integrationCommands_; }
  ExchangeCommands& exchangeCommands() { return *exchangeCommands_; }
  ReferenceCommands& referenceCommands() { return *referenceCommands_; }

  // Message boxes go through this function (tests answer them without showing a box).
  using MessageBoxFunction = std::function<MsgAnswer(const std::string& text, const std::string& caption,
                                                     MsgButtons buttons, MsgIcon icon, MsgAnswer defaultButton)>;
  void setMessageBoxFunction(MessageBoxFunction function) { messageBoxFunction_ = std::move(function); }
  // Modal dialogs run through this function (tests drive them without a loop of their own);
  // it returns the dialog's result. Without one, the dialog's own exec().
  using DialogFunction = std::function<int(QDialog& dialog)>;
  void setDialogFunction(DialogFunction function) { dialogFunction_ = std::move(function); }
  // The file chosen for Open Target or Workspace (tests choose without a dialog); empty: none.
  using TargetFileChooser = std::function<QString(const QString& startDirectory)>;
  void setTargetFileChooser(TargetFileChooser chooser) { targetFileChooser_ = std::move(chooser); }
  // The folder chosen for Open Source Folder, likewise.
  void setSourceFolderChooser(TargetFileChooser chooser) { sourceFolderChooser_ = std::move(chooser); }

  // UiHost
  MsgAnswer messageBox(const std::string& text, const std::string& caption, MsgButtons buttons, MsgIcon icon,
                       MsgAnswer defaultButton) override;
  void pumpMessages() override;
  void postStep(int step) override;
  void setStatusCell(int cell, const std::string& text) override;
  void setHint(const std::string& text) override;
  void beep() override;
  void setBusyCursor(bool busy) override;
  void setCommandEnabled(const std::string& name, bool enabled) override;
  void setCommandChecked(const std::string& name, bool checked) override;
  void rebuildRecentMenu(const std::vector<std::string>& recentClasses) override;
  void showProgress(int percent) override;
  void busyChanged(bool busy) override;
  void startUpMainWindow() override;
  void applyToolbarStyle(bool flat) override;
  bool addKindIcon(int kind, const std::string& iconName) override;
  bool classesPaneExists() override;
  void closeClassesPane() override;
  bool selectApplicationPaneOpen() override;
  void closeSelectApplicationPane() override;
  void closeMainWindow() override;
  void bringCurrentPaneToFront() override;
  void addPaneMenuItems() override;
  void openSelectApplicationPane() override;
  void openPreferencesDialog() override;
  std::optional<PaneSettings> paneFont(const std::string& paneClass) override;
  void applyPaneFont(const std::string& paneClass, const PaneSettings& font, bool followsDefault) override;
  void applyDefaultFontToWindows(const FontRecord& font) override;
  void createClassesPane() override;
  void fillClassTree(const std::string& hierarchyText) override;
  bool selectClassNode(const std::string& name) override;
  void bringClassesPaneToFront() override;
  FunctionsPaneView* functionsPane() override;
  VariablesPaneView* variablesPane() override;
  HierarchyPaneView* hierarchyPane() override;
  ScriptPaneView* scriptPane() override;
  ShownItems shownItems() override;
  void showItemsAgain(const ShownItems& items) override;
  bool objectInfoOpen() override;
  void showObjectInfo(const std::string& name) override;
  bool infoWindowOpen(InfoWindow window) override;
  void closeInfoWindow(InfoWindow window) override;
  void openInfoWindow(InfoWindow window) override;
  void bringMainWindowToFront() override;
  // The open information windows take the new default font at once.
  void applyDefaultFontToInfoWindows(const FontRecord& font);

  // The information window of that kind while it is open, or none.
  TwInfoWindow* infoWindow(InfoWindow window) const;
  // The pane a pane command acts on: the active multi-document child when it is a pane,
  // else the current pane.
  TwSheet* targetPane() const;
  // The pane Print and Print Preview act on: with multi-document panes only the active
  // child, else the current pane.
  TwSheet* printTargetPane() const;
  // The open Script pane's side of the memo commands, and its script memo; null while there
  // is no Script pane.
  ScriptMemoPane* scriptMemoPane() const;
  QPlainTextEdit* scriptMemo() const;
  // Raises the pane and activates it (as a multi-document child, or as a window of its own).
  void bringPaneToFront(TwSheet& pane);
  QMenu* paneMenu() const { return PopupMenu1; }
  QTimer& paneTimer() { return Timer1; }

  char paneArrangement() const { return PaneArrangement; }
  const StatusCellState& statusCells() const { return cells_; }
  QLabel* statusCell(int cell) const { return cellLabels_[cell]; }
  // The load's progress, over status cell 2 while a load runs.
  QProgressBar* progressBar() const { return progressBar_; }
  QMenu* statusMenu() const { return statusMenu_; }
  QToolBar* toolBar() const { return toolBar_; }

  // Command handlers (also called directly by tests).
  void FileCloseItemClick();
  void ExitItemClick();
  void Cancel1Click();
  void SelectApplication1Click();
  void OpenTargetOrWorkspace1Click();
  void OpenSourceFolder1Click();
  void RefreshApplication1Click();
  void Preferences1Click();
  void PrintSetup1Click();
  void Print1Click();
  void PrintPreview1Click();
  void About1Click();
  void MaximizeCellClick();
  void RestoreCellClick();
  void ResetMRUList1Click();
  void RecentClassClick(int number);
  void TileHorizontal1Click();
  void TileVertical1Click();
  void Cascade1Click();
  void Layer1Click();
  void ZoomPane1Click();
  void FindaClass1Click();
  void FindInApplication1Click();
  void DataWindows1Click();
  void StatusBarMouseDown(int x);
  // The hint handler: a hint shows in cell 0, an empty one brings the last status back.
  void DisplayHint(const QString& hint);

 signals:
  // The main window has closed for good (settings written); the program ends.
  void mainWindowClosed();

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildWindow();
  void implementCommands();
  void FormClose();
  void FormResize();
  void applyCellWidths();
  void showStatusBar();
  void applyArrangement();
  void tile(bool horizontal);
  void cascadePanes();
  void layerPanes();
  std::vector<QMdiSubWindow*> arrangedSubWindows() const;
  void setZoomCaptions(bool zoomed);
  void endZoom();
  void rebuildWindowList();
  void updatePaneMenu();
  void onSubWindowActivated(QMdiSubWindow* window);
  void toggleDisplay(bool Settings::*setting, const char* command);
  // The active multi-document child when it is an open pane, else none.
  TwSheet* activeChildPane() const;

  std::unique_ptr<TController> controller_;
  std::unique_ptr<StepDispatcher> dispatcher_;
  CommandSet* commands_ = nullptr;
  RecentApplicationsMenu* recentApplications_ = nullptr;
  TextCommands* textCommands_ = nullptr;
  IntegrationCommands* integrationCommands_ = nullptr;
  ExchangeCommands* exchangeCommands_ = nullptr;
  ReferenceCommands* referenceCommands_ = nullptr;
  MessageBoxFunction messageBoxFunction_;
  DialogFunction dialogFunction_;
  TargetFileChooser targetFileChooser_;
  TargetFileChooser sourceFolderChooser_;

  QToolBar* toolBar_ = nullptr;
  QMdiArea* mdiArea_ = nullptr;
  QLabel* cellLabels_[3] = {};
  // What the status cells and the progress are to show; while Busy they are painted at most
  // once per frame.
  QString cellTexts_[3];
  int progress_ = -1;
  QProgressBar* progressBar_ = nullptr;
  RepaintThrottle* statusRepaint_ = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QMenu* statusMenu_ = nullptr;
  QAction* cellAction_ = nullptr;
  std::vector<QAction*> windowListActions_;
  QTimer Timer1;
  QMetaObject::Connection timerHandler_;
  QMetaObject::Connection timerBorrowerGone_;
  std::unique_ptr<QPrinter> printer_;
  // Find in Application: the last ten texts (read from the settings file at the first
  // search), the options last used, the results window.
  SearchTextHistory searchHistory_;
  SearchOptions searchOptions_;
  QPointer<class TwSearchResults> searchResults_;
  // The DataWindows window, while open.
  QPointer<class TwDataWindows> dataWindows_;

  QPointer<TwSheet> CurrentPane;
  KindImageList ImageListRes;
  StatusCellState cells_;
  PaneSettings placement_;
  int16_t PaneAreaHeight = 0;
  int16_t PaneAreaWidth = 0;
  int32_t RecentItemCount = 0;
  std::vector<QAction*> RecentItems;
  char PaneArrangement = ' ';
  bool tileHorizontal_ = true;
  bool PaneMenuAdded = false;
  bool firstShowDone_ = false;
  bool busyCursor_ = false;
  QElapsedTimer sinceWindowSystemPump_;  // since pumpMessages last asked the window system
  bool closed_ = false;
  bool endedByException_ = false;
};

}  // namespace tavimor
