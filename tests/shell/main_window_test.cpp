#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>

#include "browser/step_dispatcher.h"
#include "model/kind_table.h"
#include "panes/classes_pane.h"
#include "panes/pane_base.h"
#include "platform/profile_file.h"
#include "shell/main_commands.h"
#include "support/qt/main_window_fixture.h"
#include "window/step_event.h"

namespace tavimor {
namespace {

using testing::MainWindowFixture;
using testing::processEventsUntil;

std::vector<std::string> actionNames(const QList<QAction*>& actions) {
  std::vector<std::string> names;
  for (QAction* a : actions) names.push_back(a->isSeparator() ? "-" : a->objectName().toStdString());
  return names;
}

QMenu* topMenu(TMainForm& w, const char* name) { return w.menuBar()->findChild<QMenu*>(QLatin1String(name)); }

TEST(MainWindowStart, StepsArePostedAndRunFromTheEventLoop) {
  MainWindowFixture f("[StartUp]\r\nFlat=1\r\nMDI=0\r\nMRU1X=w_main\r\nMRU2X=u_base\r\n");
  int loads = 0;
  f.window->dispatcher().LoadApplication = [&](TController&) { ++loads; };
  f.window->show();
  EXPECT_EQ(f.window->kindImages().count(), 0) << "kStepStartUp is posted by the first show, never called";
  f.start();

  EXPECT_EQ(f.window->kindImages().count(), kKindCount) << "every kind picture loaded";
  EXPECT_FALSE(f.window->controller().settings.MdiPanes);
  for (const char* name : {"TileHorizontal1", "TileVertical1", "Layer1", "Cascade1"}) {
    EXPECT_FALSE(f.window->commands().action(name)->isEnabled()) << name;
  }
  auto* close =
      qobject_cast<QToolButton*>(f.window->toolBar()->widgetForAction(f.window->commands().action("tbCloseBtn")));
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(close->autoRaise()) << "Flat=1";
  QMenu* file = topMenu(*f.window, "File1");
  ASSERT_NE(file, nullptr);
  const auto items = file->actions();
  EXPECT_EQ(items[items.size() - 2]->text(), "&1 w_main");
  EXPECT_EQ(items.back()->text(), "&2 u_base");
  EXPECT_TRUE(f.window->statusCell(0)->text().isEmpty()) << "no library access bound: no Ready";
  EXPECT_EQ(loads, 0);

  // A posted step runs only when the event loop delivers it.
  QCoreApplication::postEvent(f.window.get(), new StepEvent(kStepLoadApplication));
  EXPECT_EQ(loads, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(loads, 1);
}

TEST(MainWindowStart, MdiPanesGoIntoThePaneAreaAndFollowTheStoredPlacement) {
  MainWindowFixture f(
      "[TMainForm]\r\nx=20\r\ny=30\r\nwidth=700\r\nheight=500\r\n[TwTest]\r\nx=5000\r\ny=2000\r\n"
      "width=180\r\nheight=120\r\nFontName=Courier New\r\nFontSize=11\r\nBold=1\r\n");
  f.start();
  EXPECT_EQ(f.window->geometry().topLeft(), QPoint(20, 30));  // the window itself, inside its frame
  EXPECT_EQ(f.window->size(), QSize(700, 500));
  EXPECT_TRUE(f.window->controller().settings.MdiPanes);

  auto* pane = new TwSheet(*f.window, "TwTest");
  pane->showPane();
  ASSERT_NE(pane->subWindow(), nullptr);
  EXPECT_EQ(pane->subWindow()->mdiArea(), f.window->paneArea());
  const int screenW = f.window->screen()->geometry().width();
  const int screenH = f.window->screen()->geometry().height();
  EXPECT_EQ(pane->subWindow()->pos(), QPoint(screenW - 50, screenH - 50)) << "kept 50 pixels on the screen";
  EXPECT_EQ(pane->subWindow()->size(), QSize(180, 120));
  EXPECT_EQ(pane->font().family().toStdString(), "courier new");
  EXPECT_EQ(pane->font().pointSize(), 11);
  EXPECT_TRUE(pane->font().bold());
  EXPECT_FALSE(pane->Zoomed);
}

// A first run places the main window at 80 % of the available screen, centred, tiles the
// panes over the pane area and opens floating windows large enough to read; a file there at
// the start keeps its placements and is not touched by the start.
TEST(MainWindowStart, AFirstRunTilesThePanesInALargeWindowAndAnExistingFileStaysAsItIs) {
  {
    MainWindowFixture f;
    f.window->controller().state.firstRun = true;
    f.start();
    const QRect screen = f.window->screen()->availableGeometry();
    EXPECT_EQ(f.window->size(), QSize(screen.width() * 4 / 5, screen.height() * 4 / 5));
    EXPECT_EQ(f.window->geometry().center(), screen.center());

    auto* classes = new TwSheet(*f.window, "TwClasses");
    auto* script = new TwSheet(*f.window, "TwScript");
    auto* info = new TwSheet(*f.window, "TwOInfo", PaneStyle::Floating);
    const QSize area = f.window->paneArea()->viewport()->size();
    EXPECT_EQ(classes->subWindow()->geometry(), QRect(0, 0, classes->subWindow()->width(), area.height()));
    EXPECT_GT(classes->subWindow()->width(), area.width() / 5);
    EXPECT_EQ(script->subWindow()->geometry().right() + 1, area.width());
    EXPECT_EQ(script->subWindow()->geometry().bottom() + 1, area.height());
    EXPECT_EQ(info->size(), QSize(520, 460));
    for (TwSheet* pane : {classes, script, info}) pane->closePane();
    // The exit also keeps the first-run placement of every window the run never opened.
    f.answers.push_back(MsgAnswer::Yes);
    ASSERT_TRUE(f.window->close());
    const ProfileDocument saved = ProfileDocument::load(f.settingsPath());
    EXPECT_EQ(saved.readInt("TwDups", "width", 0), 520);
    EXPECT_EQ(saved.readInt("TwHierarchy", "height", 0), area.height());
  }
  const std::string old = "[TMainForm]\r\nx=100\r\ny=100\r\nheight=200\r\nwidth=200\r\n";
  MainWindowFixture f(old);
  f.start();
  EXPECT_EQ(f.window->geometry(), QRect(100, 100, 200, 200));
  EXPECT_EQ(f.window->controller().settings.MaxObjectSize, 250000);
  EXPECT_TRUE(testing::ScratchDir::read(f.settingsPath()) == old);
}

// A placement edited by hand (or stored for another screen) is held to the screen before it
// is applied: a window of 30000 by 30000 pixels cost gigabytes at every start.
TEST(MainWindowStart, AStoredPlacementLargerThanTheScreenIsHeldToIt) {
  MainWindowFixture f(
      "[TMainForm]\r\nx=-30000\r\ny=-30000\r\nwidth=30000\r\nheight=30000\r\n"
      "[StartUp]\r\nMDI=0\r\n[TwTest]\r\nx=40000\r\ny=0\r\nwidth=30000\r\nheight=100\r\n");
  f.start();
  const QRect area = f.window->screen()->availableVirtualGeometry();
  EXPECT_LE(f.window->width(), area.width());
  EXPECT_LE(f.window->height(), area.height());
  EXPECT_TRUE(f.window->frameGeometry().intersects(area)) << "reachable";

  auto* pane = new TwSheet(*f.window, "TwTest");
  pane->showPane();
  EXPECT_LE(pane->width(), area.width());
  EXPECT_EQ(pane->geometry().x(), area.right() + 1 - 50);
  pane->closePane();
}

TEST(MainWindowStart, ThePlacementSavedIsTheOneRestoredSoTheWindowNeverCreeps) {
  std::string settings = "[StartUp]\r\nConfirmExit=0\r\n[TMainForm]\r\nx=100\r\ny=40\r\nwidth=640\r\nheight=480\r\n";
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE(run);
    MainWindowFixture f(settings);
    f.start();
    // Where the window's own area stands, whatever frame the platform puts around it.
    EXPECT_EQ(f.window->geometry().topLeft(), QPoint(100, 40));
    ASSERT_TRUE(f.window->close());
    settings = testing::ScratchDir::read(f.settingsPath());
    const ProfileDocument saved = ProfileDocument::load(f.settingsPath());
    EXPECT_EQ(saved.readInt("TMainForm", "x", 0), 100);
    EXPECT_EQ(saved.readInt("TMainForm", "y", 0), 40);
  }
}

TEST(MainWindowStatus, CellsTakeTheirShareOfThePaneAreaAndAMaximisedCellStays) {
  MainWindowFixture f("[TMainForm]\r\nx=0\r\ny=0\r\nwidth=640\r\nheight=480\r\n");
  f.start();
  TMainForm& w = *f.window;
  EXPECT_EQ(w.paneAreaWidth(), 636);
  EXPECT_EQ(w.statusCell(0)->width(), 114);
  EXPECT_EQ(w.statusCell(1)->width(), 228);
  EXPECT_EQ(w.statusCell(2)->width(), 294);

  w.StatusBarMouseDown(120);  // in cell 1
  w.MaximizeCellClick();
  EXPECT_EQ(w.statusCell(1)->width(), 636);
  EXPECT_FALSE(w.statusCell(0)->isVisible());
  w.resize(860, 480);
  QCoreApplication::processEvents();
  EXPECT_EQ(w.statusCell(1)->width(), 636) << "resizing keeps the maximised cell";
  w.RestoreCellClick();
  EXPECT_EQ(w.statusCell(0)->width(), 856 / 11 * 2);
  EXPECT_EQ(w.statusCell(1)->width(), 856 / 11 * 4);
  EXPECT_EQ(w.statusCell(2)->width(), 856 - 856 / 11 * 6);
}

TEST(MainWindowStatus, TheCellMenuOffersMaximizeOrRestore) {
  MainWindowFixture f;
  f.start();
  TMainForm& w = *f.window;
  emit w.statusBar()->customContextMenuRequested(QPoint(5, 5));
  QAction* item = w.statusMenu()->actions().front();
  EXPECT_EQ(item->text(), "Maximize Cell");
  w.statusMenu()->hide();
  item->trigger();
  EXPECT_TRUE(w.statusCells().cellMaximized());
  emit w.statusBar()->customContextMenuRequested(QPoint(5, 5));
  EXPECT_EQ(item->text(), "Restore Cell");
  w.statusMenu()->hide();
  item->trigger();
  EXPECT_FALSE(w.statusCells().cellMaximized());
}

TEST(MainWindowStatus, HintsShowInCellZeroAndAnEmptyHintRestoresTheLastStatus) {
  MainWindowFixture f;
  f.start();
  TMainForm& w = *f.window;
  w.controller().ShowStatus("Ready");
  QStatusTipEvent tip(QStringLiteral("Select Application"));
  QCoreApplication::sendEvent(&w, &tip);
  EXPECT_EQ(w.statusCell(0)->text(), "Select Application");
  QStatusTipEvent none{QString()};
  QCoreApplication::sendEvent(&w, &none);
  EXPECT_EQ(w.statusCell(0)->text(), "Ready");
  w.setHint("Operation Cancelled");
  EXPECT_EQ(w.statusCell(0)->text(), "Operation Cancelled");
  EXPECT_EQ(w.controller().state.LastStatusText, "Ready");
}

TEST(MainWindowClose, TheExitQuestionDecides) {
  MainWindowFixture f;
  f.start();
  TMainForm& w = *f.window;
  f.answers = {MsgAnswer::No};
  EXPECT_FALSE(w.close());
  ASSERT_EQ(f.boxes.size(), 1u);
  EXPECT_EQ(f.boxes[0].caption, "Exit Confirmation");
  EXPECT_EQ(f.boxes[0].text, "Do you wish to exit Tavimor?");
  EXPECT_EQ(f.boxes[0].buttons, MsgButtons::YesNo);
  EXPECT_TRUE(w.isVisible());

  bool closed = false;
  QObject::connect(&w, &TMainForm::mainWindowClosed, [&] { closed = true; });
  f.answers = {MsgAnswer::Yes};
  EXPECT_TRUE(w.close());
  EXPECT_TRUE(closed);
  const std::string saved = testing::ScratchDir::read(f.settingsPath());
  EXPECT_NE(saved.find("[TMainForm]"), std::string::npos) << "placement written";
  EXPECT_NE(saved.find("ConfirmExit=1"), std::string::npos) << "settings written";
}

TEST(MainWindowClose, ClosingWhileBusyIsDeferredUntilTheCancelledOperationPostsStepFour) {
  MainWindowFixture f;
  f.start();
  TMainForm& w = *f.window;
  TController& c = w.controller();
  c.state.Busy = true;
  EXPECT_FALSE(w.close());
  EXPECT_TRUE(f.boxes.empty()) << "no question while busy";
  EXPECT_TRUE(c.state.ClosePending);
  EXPECT_TRUE(c.state.CancelRequested);

  // The operation stops and posts kStepCloseMainWindow; the question is asked now, and the answer ends
  // the pending close.
  c.state.Busy = false;
  f.answers = {MsgAnswer::No};
  w.postStep(kStepCloseMainWindow);
  QCoreApplication::processEvents();
  ASSERT_EQ(f.boxes.size(), 1u);
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(c.state.ClosePending);
}

TEST(MainWindowClose, CloseCommandClosesTheActivePaneOrTheWindow) {
  MainWindowFixture f("[StartUp]\r\nConfirmExit=0\r\n");
  f.start();
  TMainForm& w = *f.window;
  w.setStatusCell(1, "w_main");
  auto* selectApp = new TwSheet(w, "TwSelapp");
  selectApp->showPane();
  QPointer<TwSheet> classes = new TwClasses(w);
  classes->showPane();
  w.paneArea()->setActiveSubWindow(selectApp->subWindow());
  w.FileCloseItemClick();
  EXPECT_TRUE(w.statusCell(1)->text().isEmpty());
  EXPECT_TRUE(selectApp->isClosed());
  EXPECT_FALSE(classes->isClosed());
  EXPECT_TRUE(w.isVisible());

  // The Classes pane closes the browser panes with it.
  QPointer<TwSheet> variables = new TwSheet(w, "TwVariables");
  variables->showPane();
  w.paneArea()->setActiveSubWindow(variables->subWindow());
  w.FileCloseItemClick();
  EXPECT_TRUE(classes->isClosed()) << "closing a browser pane closes the Classes pane";
  processEventsUntil([&] { return classes.isNull() && variables.isNull(); });
  EXPECT_TRUE(variables.isNull());

  w.paneArea()->setActiveSubWindow(nullptr);
  w.FileCloseItemClick();
  EXPECT_FALSE(w.isVisible()) << "with no pane left Close closes the main window";
}

TEST(MainWindowCommands, CaptionsShortcutsAndHints) {
  MainWindowFixture f;
  CommandSet& c = f.window->commands();
  struct Case {
    const char *name, *caption, *shortcut, *hint;
  };
  for (const Case& k :
       {Case{"SelectApplication1", "Select Application ...", "Ctrl+S", "Select Application"},
        Case{"OpenTargetOrWorkspace1", "&Open Target or Workspace...", "", "Open a PowerBuilder target or workspace"},
        Case{"OpenSourceFolder1", "Open Source &Folder...", "", "Open a folder of exported source"},
        Case{"RefreshApplication1", "&Refresh Application", "Ctrl+E", "Refresh Application"},
        Case{"SaveAs1", "&Save As...", "", "Save Script Pane"}, Case{"ExitItem", "E&xit", "Alt+F4", "Exit application"},
        Case{"Clear1", "Clear", "Del", ""},
        Case{"ObjectInformation1", "&Object Information", "Ctrl+O", "Object Information"},
        Case{"ZoomPane1", "&Zoom Pane", "Alt+Z", ""},
        Case{"PowerBuilderHelp1", "&PowerBuilder Help", "Shift+F1", "PowerBuilder Help"},
        Case{"PFCHelp1", "P&FC Help", "Ctrl+F1", "PFC Help"}, Case{"FindaClass2", "Find a Class ...", "", ""},
        Case{"tbCancelBtn", "Cancel Operation", "", "Cancel Operation"},
        Case{"tbJumptoPBObjectBtn", "Jump to Current PB Object", "", "Jump to Current PB Object"}}) {
    QAction* a = c.action(k.name);
    ASSERT_NE(a, nullptr) << k.name;
    EXPECT_EQ(a->text().toStdString(), k.caption) << k.name;
    EXPECT_EQ(a->shortcut().toString().toStdString(), k.shortcut) << k.name;
    EXPECT_EQ(a->statusTip().toStdString(), k.hint) << k.name;
  }
}

TEST(MainWindowCommands, MenusToolBarAndPopUpInTheirOrder) {
  MainWindowFixture f;
  TMainForm& w = *f.window;
  EXPECT_EQ(actionNames(topMenu(w, "File1")->actions()), (std::vector<std::string>{"SelectApplication1",
                                                                                   "OpenTargetOrWorkspace1",
                                                                                   "OpenSourceFolder1",
                                                                                   "RecentApplications1",
                                                                                   "RefreshApplication1",
                                                                                   "-",
                                                                                   "ExportApplication1",
                                                                                   "CompareWith1",
                                                                                   "-",
                                                                                   "PrintPreview1",
                                                                                   "Print1",
                                                                                   "PrintSetup1",
                                                                                   "SaveAs1",
                                                                                   "-",
                                                                                   "Close1",
                                                                                   "Cancel1",
                                                                                   "-",
                                                                                   "ExitItem",
                                                                                   "-",
                                                                                   "ResetMRUList1"}));
  EXPECT_EQ(actionNames(topMenu(w, "Options1")->actions()),
            (std::vector<std::string>{"Preferences1", "-", "FindaClass1", "ObjectInformation1", "LibraryList1",
                                      "DuplicatesList1", "UnusedCode1", "-", "JumptoPBObject1", "SwitchtoPowerBuilder1",
                                      "-", "Ancestor1", "Descendent1"}));
  EXPECT_EQ(actionNames(topMenu(w, "Window1")->actions()),
            (std::vector<std::string>{"TileHorizontal1", "TileVertical1", "Layer1", "Cascade1", "-", "ZoomPane1", "-",
                                      "Lists1", "DataWindows1"}));
  EXPECT_EQ(actionNames(topMenu(w, "Help1")->actions()),
            (std::vector<std::string>{"HelpContents1", "-", "PowerBuilderHelp1", "PFCHelp1", "-", "About1"}));
  std::vector<std::string> pane = actionNames(w.paneMenu()->actions());
  EXPECT_EQ(pane, (std::vector<std::string>{"JumptoClass2", "FindaClass2", "OpenDataWindowObject1", "FindReferences1",
                                            "ShowOverrides1", "-", "Ancestor2", "Descendent2", "-", "ZoomPane2", "-",
                                            "PrintPreview2", "Print2", "SaveAs2", "-", "ExpandAll1", "CollapseAll1"}));
  const std::vector<std::string> tools = actionNames(w.toolBar()->actions());
  EXPECT_EQ(tools, (std::vector<std::string>{"tbCloseBtn",
                                             "-",
                                             "tbOpenBtn",
                                             "tbRefreshBtn",
                                             "-",
                                             "tbCancelBtn",
                                             "-",
                                             "tbPrintPreviewBtn",
                                             "tbPrintBtn",
                                             "-",
                                             "tbFindBtn",
                                             "-",
                                             "tbAncestorBtn",
                                             "tbDescendentBtn",
                                             "-",
                                             "tbAncestorEventsBtn",
                                             "tbAncestorVariablesBtn",
                                             "tbAncestorFunctionsBtn",
                                             "tbShowArgumentsBtn",
                                             "-",
                                             "tbJumptoPBObjectBtn",
                                             "-",
                                             "ToolButton23",
                                             "-",
                                             "ToolButton25",
                                             "-",
                                             "ToolButton27",
                                             "-",
                                             "tbDataWindowsBtn"}));
  for (QAction* a : w.toolBar()->actions()) {
    if (!a->isSeparator()) {
      EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
    }
  }
  EXPECT_TRUE(w.commands().action("tbShowArgumentsBtn")->isCheckable());
  // Object Information carries a check mark, set from its setting.
  w.setCommandChecked("ObjectInformation1", true);
  EXPECT_TRUE(w.commands().action("ObjectInformation1")->isChecked());
}

TEST(MainWindowCommands, OnlyBuiltCommandsEverWorkAndBusyRefusesTheDangerousOnes) {
  MainWindowFixture f;
  f.start();
  TMainForm& w = *f.window;
  CommandSet& c = w.commands();
  auto enabled = [&](const char* name) { return c.action(name)->isEnabled(); };
  for (const char* on : {"SelectApplication1",
                         "OpenTargetOrWorkspace1",
                         "tbOpenBtn",
                         "PrintSetup1",
                         "Close1",
                         "tbCloseBtn",
                         "ExitItem",
                         "ResetMRUList1",
                         "TileHorizontal1",
                         "Cascade1",
                         "ZoomPane1",
                         "ZoomPane2",
                         "About1",
                         "ExpandAll1",
                         "CollapseAll1",
                         "Preferences1",
                         "ToolButton25",
                         "JumptoClass2",
                         "SwitchtoPowerBuilder1",
                         "ToolButton23",
                         "HelpContents1",
                         "ToolButton27",
                         "PowerBuilderHelp1",
                         "PFCHelp1"}) {
    EXPECT_TRUE(enabled(on)) << on;
  }
  for (const char* off : {"RefreshApplication1", "Cancel1", "tbCancelBtn", "tbAncestorEventsBtn", "JumptoPBObject1"}) {
    EXPECT_FALSE(enabled(off)) << off;
  }

  // The core switches commands on; unbuilt ones stay off whatever it asks.
  for (const char* name : {"Cancel1", "tbCancelBtn", "RefreshApplication1", "JumptoPBObject1"}) {
    w.setCommandEnabled(name, true);
  }
  EXPECT_TRUE(enabled("Cancel1"));
  EXPECT_TRUE(enabled("RefreshApplication1"));
  EXPECT_TRUE(enabled("JumptoPBObject1"));
  for (QAction* action : w.findChildren<QAction*>()) {
    const std::string name = action->objectName().toStdString();
    if (name.empty() || !c.action(name) || c.isImplemented(name)) continue;
    w.setCommandEnabled(name, true);
    EXPECT_FALSE(enabled(name.c_str())) << name;
  }

  w.busyChanged(true);
  for (const char* name : {"SelectApplication1", "OpenTargetOrWorkspace1", "OpenSourceFolder1", "tbOpenBtn",
                           "RefreshApplication1", "Preferences1", "ToolButton25"})
    EXPECT_FALSE(enabled(name)) << name;
  EXPECT_TRUE(enabled("Cancel1"));
  w.busyChanged(false);
  EXPECT_TRUE(enabled("SelectApplication1"));
  EXPECT_TRUE(enabled("RefreshApplication1"));

  // A refused command reached anyway does nothing.
  int refreshes = 0;
  w.dispatcher().RefreshApplication = [&](TController&) { ++refreshes; };
  w.controller().state.Busy = true;
  c.action("SelectApplication1")->setEnabled(true);
  w.SelectApplication1Click();
  w.RefreshApplication1Click();
  int selections = 0;
  w.dispatcher().BeginApplicationSelection = [&](TController&, bool) { ++selections; };
  QCoreApplication::processEvents();
  EXPECT_EQ(selections, 0);
  EXPECT_EQ(refreshes, 0);
  w.Preferences1Click();
  EXPECT_TRUE(f.dialogs.empty());
  w.controller().state.Busy = false;
  c.action("tbOpenBtn")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(selections, 1);
  c.action("ToolButton25")->trigger();
  c.action("Preferences1")->trigger();
  EXPECT_EQ(f.dialogs, (std::vector<std::string>{"TwPreferences", "TwPreferences"}));
}

TEST(MainWindowCommands, OpenTargetOrWorkspaceHandsTheChosenFileToTheCore) {
  MainWindowFixture f;
  TMainForm& w = *f.window;
  QString startDirectory = QStringLiteral("<not asked>");
  QString chosen;
  w.setTargetFileChooser([&](const QString& start) {
    startDirectory = start;
    return chosen;
  });
  std::vector<std::string> opened;
  w.dispatcher().BeginApplicationSelection = [&](TController& c, bool) {
    opened.push_back(std::exchange(c.state.PendingTargetFile, {}));
  };
  w.controller().state.LibraryAccessReady = true;

  w.commands().action("OpenTargetOrWorkspace1")->trigger();  // the dialog was cancelled
  QCoreApplication::processEvents();
  EXPECT_EQ(startDirectory, QString());
  EXPECT_TRUE(opened.empty());

  chosen = QStringLiteral("/work/apps/all.pbw");
  w.controller().state.TargetSource = "/work/apps/old/old.pbt";
  w.commands().action("OpenTargetOrWorkspace1")->trigger();
  EXPECT_EQ(startDirectory, QStringLiteral("/work/apps/old"));  // where the targets offered now are
  processEventsUntil([&] { return !opened.empty(); });
  EXPECT_EQ(opened, std::vector<std::string>{"/work/apps/all.pbw"});

  // A source folder is opened the same way, as a library of its own.
  w.setSourceFolderChooser([](const QString&) { return QStringLiteral("/work/apps/source"); });
  w.commands().action("OpenSourceFolder1")->trigger();
  processEventsUntil([&] { return opened.size() == 2; });
  EXPECT_EQ(opened.back(), "/work/apps/source");
}

TEST(MainWindowCommands, RecentApplicationsReopenWhatTheyNameAndGreyWhatIsGone) {
  MainWindowFixture f;
  const std::string solution = f.dir.write("all.pbsln", "<Solution/>");
  f.dir.write("tavimor.ini",
              "[RecentApplications]\r\nRecent1=\"" + solution + "\"\r\nRecent2=\"" + f.dir.file("gone.pbt") + "\"\r\n");
  f.start();
  TMainForm& w = *f.window;
  std::vector<std::string> opened;
  w.dispatcher().BeginApplicationSelection = [&](TController& c, bool) {
    opened.push_back(std::exchange(c.state.PendingTargetFile, {}));
  };
  w.controller().state.LibraryAccessReady = true;

  QMenu* file = topMenu(w, "File1");
  auto* recent = file->findChild<QMenu*>(QStringLiteral("RecentApplications1"));
  ASSERT_NE(recent, nullptr);
  emit file->aboutToShow();
  EXPECT_EQ(recent->title(), "Recent &Applications");
  ASSERT_EQ(recent->actions().size(), 2);
  EXPECT_EQ(recent->actions()[0]->text(), "&1 all.pbsln");
  EXPECT_EQ(recent->actions()[0]->toolTip().toStdString(), solution);
  EXPECT_TRUE(recent->actions()[0]->isEnabled());
  EXPECT_EQ(recent->actions()[1]->text(), "&2 gone.pbt");
  EXPECT_FALSE(recent->actions()[1]->isEnabled()) << "its file is gone";

  recent->actions()[0]->trigger();
  processEventsUntil([&] { return !opened.empty(); });
  EXPECT_EQ(opened, std::vector<std::string>{solution});

  // While an operation runs, nothing is reopened; with no entries the submenu is disabled.
  w.controller().state.Busy = true;
  emit file->aboutToShow();
  EXPECT_FALSE(recent->actions()[0]->isEnabled());
  w.controller().state.Busy = false;
  f.dir.write("tavimor.ini", "");
  emit file->aboutToShow();
  EXPECT_TRUE(recent->actions().isEmpty());
  EXPECT_FALSE(recent->menuAction()->isEnabled());
}

TEST(MainWindowCommands, CancelAndTheDisplayTogglesChangeTheirState) {
  MainWindowFixture f;
  f.start();
  TMainForm& w = *f.window;
  w.setCommandEnabled("tbCancelBtn", true);
  w.commands().action("tbCancelBtn")->trigger();
  EXPECT_TRUE(w.controller().state.CancelRequested);

  int reselects = 0;
  w.dispatcher().ReselectClass = [&](TController&) { ++reselects; };
  w.setCommandEnabled("tbAncestorEventsBtn", true);
  w.setCommandChecked("tbAncestorEventsBtn", w.controller().settings.AncestorEvents);
  QAction* toggle = w.commands().action("tbAncestorEventsBtn");
  const bool before = w.controller().settings.AncestorEvents;
  toggle->trigger();
  EXPECT_EQ(w.controller().settings.AncestorEvents, !before);
  EXPECT_EQ(toggle->isChecked(), !before);
  EXPECT_EQ(reselects, 1);
}

TEST(MainWindowCommands, RecentItemsAreNumberedAndResetRemovesThem) {
  MainWindowFixture f;
  f.start();
  TMainForm& w = *f.window;
  QMenu* file = topMenu(w, "File1");
  const int base = file->actions().size();
  w.rebuildRecentMenu({"w_main"});
  w.rebuildRecentMenu({"w_child", "w_main"});
  ASSERT_EQ(file->actions().size(), base + 2);
  EXPECT_EQ(file->actions()[base]->text(), "&1 w_child");
  EXPECT_EQ(file->actions()[base + 1]->text(), "&2 w_main");

  std::vector<std::string> selected;
  w.dispatcher().SelectClass = [&](TController&, const std::string& name) { selected.push_back(name); };
  w.RecentClassClick(2);
  EXPECT_TRUE(selected.empty()) << "no Classes pane";
  auto* classes = new TwClasses(w);
  classes->showPane();
  file->actions()[base + 1]->trigger();
  EXPECT_EQ(selected, (std::vector<std::string>{"w_main"}));

  w.controller().RecentClasses = {"w_child", "w_main"};
  w.ResetMRUList1Click();
  EXPECT_EQ(file->actions().size(), base);
  EXPECT_TRUE(w.controller().RecentClasses.empty());
  w.rebuildRecentMenu({"u_new"});
  EXPECT_EQ(file->actions().back()->text(), "&1 u_new");
}

class ArrangedPanes : public ::testing::Test {
 protected:
  void SetUp() override {
    f.start();
    for (const char* name : {"TwA", "TwB", "TwC"}) {
      auto* pane = new TwSheet(*f.window, name);
      pane->showPane();
      panes.push_back(pane);
    }
    QCoreApplication::processEvents();
  }
  QRect frame(int i) { return panes[i]->subWindow()->geometry(); }
  void resizeWindow(int w, int h) {
    f.window->resize(w, h);
    QCoreApplication::processEvents();
  }

  MainWindowFixture f{"[TMainForm]\r\nx=0\r\ny=0\r\nwidth=640\r\nheight=480\r\n"};
  std::vector<TwSheet*> panes;
};

TEST_F(ArrangedPanes, TileAndLayerAreAppliedAgainOnResize) {
  TMainForm& w = *f.window;
  w.TileVertical1Click();
  EXPECT_EQ(w.paneArrangement(), 'V');
  const int oldWidth = frame(0).width();
  EXPECT_EQ(frame(0).height(), w.paneArea()->viewport()->height());
  resizeWindow(940, 480);
  EXPECT_GT(frame(0).width(), oldWidth) << "re-tiled vertically";
  EXPECT_EQ(frame(1).x(), frame(0).width());

  w.Layer1Click();
  resizeWindow(800, 600);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(frame(i), QRect(0, 0, w.paneAreaWidth(), w.paneAreaHeight())) << i;
  }
  w.TileHorizontal1Click();
  EXPECT_EQ(frame(1).y(), frame(0).height());
  EXPECT_EQ(frame(0).width(), w.paneArea()->viewport()->width());
}

TEST_F(ArrangedPanes, CascadeStaggersPanesOfOneSizeAndIsAppliedAgainOnResize) {
  TMainForm& w = *f.window;
  w.Cascade1Click();
  EXPECT_EQ(w.paneArrangement(), 'C');
  std::vector<QRect> frames;
  for (QMdiSubWindow* window : w.paneArea()->subWindowList(QMdiArea::StackingOrder))
    frames.push_back(window->geometry());
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0].topLeft(), QPoint(0, 0));
  const int step = frames[1].x();
  EXPECT_GT(step, 0);
  EXPECT_EQ(frames[1].topLeft(), QPoint(step, step));
  EXPECT_EQ(frames[2].topLeft(), QPoint(2 * step, 2 * step));
  for (const QRect& r : frames) EXPECT_EQ(r.size(), frames[0].size());
  // Much more than a pane's own size: the panes stay big enough to browse in.
  EXPECT_GT(frames[0].width(), w.paneArea()->viewport()->width() / 2);
  EXPECT_GT(frames[0].height(), w.paneArea()->viewport()->height() / 2);

  const int oldWidth = frames[0].width();
  resizeWindow(940, 480);
  EXPECT_EQ(w.paneArea()->subWindowList(QMdiArea::StackingOrder).front()->width(), oldWidth + 300);
}

TEST_F(ArrangedPanes, ZoomPaneFillsThePaneAreaAndASecondZoomRestores) {
  TMainForm& w = *f.window;
  w.paneArea()->setActiveSubWindow(panes[1]->subWindow());
  panes[1]->subWindow()->setGeometry(10, 20, 150, 100);
  w.ZoomPane1Click();
  EXPECT_TRUE(panes[1]->Zoomed);
  EXPECT_EQ(frame(1), QRect(0, 0, w.paneAreaWidth(), w.paneAreaHeight()));
  EXPECT_EQ(w.commands().action("ZoomPane1")->text(), "Un&Zoom Pane");
  EXPECT_EQ(w.commands().action("ZoomPane2")->text(), "UnZoom Pane");
  w.ZoomPane1Click();
  EXPECT_FALSE(panes[1]->Zoomed);
  EXPECT_EQ(frame(1), QRect(10, 20, 150, 100));
  EXPECT_EQ(w.commands().action("ZoomPane1")->text(), "&Zoom Pane");
  EXPECT_EQ(w.commands().action("ZoomPane2")->text(), "Zoom Pane");
}

TEST_F(ArrangedPanes, ATileOrCascadeEndsTheZoom) {
  TMainForm& w = *f.window;
  const std::pair<const char*, void (TMainForm::*)()> arrangements[] = {
      {"tile horizontally", &TMainForm::TileHorizontal1Click},
      {"tile vertically", &TMainForm::TileVertical1Click},
      {"cascade", &TMainForm::Cascade1Click},
      {"layer", &TMainForm::Layer1Click},
  };
  for (const auto& [name, arrange] : arrangements) {
    SCOPED_TRACE(name);
    w.paneArea()->setActiveSubWindow(panes[1]->subWindow());
    panes[1]->subWindow()->setGeometry(10, 20, 150, 100);
    w.ZoomPane1Click();
    ASSERT_TRUE(panes[1]->Zoomed);
    (w.*arrange)();
    EXPECT_FALSE(panes[1]->Zoomed);
    EXPECT_EQ(w.commands().action("ZoomPane1")->text(), "&Zoom Pane");
    // Zoom Pane now zooms again instead of putting the old bounds over the arrangement.
    const QRect arranged = frame(1);
    w.ZoomPane1Click();
    EXPECT_TRUE(panes[1]->Zoomed);
    EXPECT_EQ(frame(1), QRect(0, 0, w.paneAreaWidth(), w.paneAreaHeight()));
    w.ZoomPane1Click();
    EXPECT_EQ(frame(1), arranged);
  }
}

TEST(MainWindowPanes, ZoomWithoutMdiFillsTheScreenBelowTheMainWindow) {
  MainWindowFixture f("[StartUp]\r\nMDI=0\r\n[TMainForm]\r\nx=0\r\ny=0\r\nwidth=600\r\nheight=150\r\n");
  f.start();
  TMainForm& w = *f.window;
  auto* pane = new TwSheet(w, "TwScript");
  pane->showPane();
  EXPECT_EQ(pane->subWindow(), nullptr);
  EXPECT_TRUE(pane->isWindow());
  EXPECT_EQ(pane->parentWidget(), &w);
  pane->FormActivate();
  w.ZoomPane1Click();
  const QRect screen = w.screen()->geometry();
  const int top = w.frameGeometry().top() + w.frameGeometry().height();
  EXPECT_EQ(pane->pos(), QPoint(0, top));
  EXPECT_EQ(pane->size(), QSize(screen.width(), screen.height() - top));
  QCoreApplication::processEvents();  // kStepCurrentPaneToFront brings it to the front
}

}  // namespace
}  // namespace tavimor
