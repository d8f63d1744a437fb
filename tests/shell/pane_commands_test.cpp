// The main window's commands that act on the panes: Ancestor and Descendent, the pane
// pop-up menu, Close, the Window menu's pane items and the shortcuts from any pane.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "browser/step_dispatcher.h"
#include "panes/classes_pane.h"
#include "panes/pane_base.h"
#include "pbaccess/qt/select_application_pane.h"
#include "platform/command_names.h"
#include "shell/main_commands.h"
#include "support/qt/main_window_fixture.h"

namespace tavimor {
namespace {

using testing::MainWindowFixture;
using testing::processEventsUntil;

constexpr const char* kMdi = "[StartUp]\r\nConfirmExit=0\r\n";
constexpr const char* kNoMdi = "[StartUp]\r\nConfirmExit=0\r\nMDI=0\r\n";

TwSheet* openPane(TMainForm& w, const char* className) {
  auto* pane = new TwSheet(w, className);  // owned by the pane area or the main window
  pane->showPane();
  return pane;
}

TEST(PaneCommands, AncestorAndDescendentFromMenuPopUpAndToolBarStepAndBringThePaneBack) {
  MainWindowFixture f(kNoMdi);
  f.start();
  TMainForm& w = *f.window;
  std::vector<HistoryDirection> steps;
  w.dispatcher().StepAncestry = [&](TController&, HistoryDirection d) { steps.push_back(d); };
  TwSheet* pane = openPane(w, "TwFunctions");
  pane->FormActivate();
  for (const char* name : {command::Ancestor1, command::Ancestor2, command::tbAncestorBtn, command::Descendent1,
                           command::Descendent2, command::tbDescendentBtn}) {
    w.setCommandEnabled(name, true);
    w.commands().action(name)->trigger();
  }
  using D = HistoryDirection;
  EXPECT_EQ(steps,
            (std::vector<D>{D::Ancestor, D::Ancestor, D::Ancestor, D::Descendent, D::Descendent, D::Descendent}));
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_TRUE(QTest::qWaitForWindowActive(pane)) << "kStepCurrentPaneToFront brings the current pane forward";
}

TEST(PaneCommands, ShortcutsWorkFromAPaneThatIsAWindowOfItsOwn) {
  MainWindowFixture f(kNoMdi);
  f.start();
  TMainForm& w = *f.window;
  int ancestors = 0;
  w.dispatcher().StepAncestry = [&](TController&, HistoryDirection) { ++ancestors; };
  w.setCommandEnabled(command::Ancestor1, true);
  TwSheet* pane = openPane(w, "TwVariables");
  ASSERT_TRUE(pane->isWindow());
  pane->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(pane));
  QTest::keyClick(pane, Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(ancestors, 1);
}

TEST(PaneCommands, ThePopUpShowsSaveAsOnlyForTheScriptPaneAndTheTreeItemsOnlyForTheClassesPane) {
  MainWindowFixture f;
  f.start();
  TMainForm& w = *f.window;
  QMenu* menu = w.paneMenu();
  QAction* saveAs = w.commands().action(command::SaveAs2);
  QAction* n16 = menu->findChild<QAction*>(QStringLiteral("N16"));
  ASSERT_NE(n16, nullptr);
  QAction* tree[] = {n16, w.commands().action(command::ExpandAll1), w.commands().action(command::CollapseAll1)};
  struct Case {
    const char* currentPane;  // null: none
    bool saveAsShown, treeItemsShown;
  };
  // Each case starts from what the one before it left: with no current pane nothing changes.
  for (const Case& c : {Case{"TwClasses", false, true}, Case{nullptr, false, true}, Case{"TwScript", true, false},
                        Case{nullptr, true, false}, Case{"TwVariables", false, false}, Case{"TwClasses", false, true},
                        Case{"TwHierarchy", false, false}}) {
    w.setCurrentPane(c.currentPane ? openPane(w, c.currentPane) : nullptr);
    emit menu->aboutToShow();
    const std::string name = c.currentPane ? c.currentPane : "none";
    EXPECT_EQ(saveAs->isVisible(), c.saveAsShown) << name;
    for (QAction* item : tree) EXPECT_EQ(item->isVisible(), c.treeItemsShown) << name;
  }
}

TEST(PaneCommands, CloseFollowsTheActivePaneInMdiStyleAndTheOpenPanesOtherwise) {
  struct Case {
    const char* settings;
    const char* activePane;  // made the active MDI child; null: none
    bool selectApp, classes;
    const char* closes;  // "TwSelapp", "TwClasses", the active pane's class, or "main window"
  };
  for (const Case& c : {
           Case{kMdi, "TwVariables", true, true, "TwClasses"},
           Case{kMdi, "TwScript", false, true, "TwClasses"},
           Case{kMdi, "TwVariables", false, false, "TwVariables"},  // no Classes pane to close
           Case{kMdi, "TwLibList", false, true, "TwLibList"},
           Case{kMdi, nullptr, true, true, "TwSelapp"},
           Case{kNoMdi, "TwVariables", true, true, "TwSelapp"},  // no MDI child is ever active
           Case{kNoMdi, "TwScript", false, true, "TwClasses"},
           Case{kNoMdi, nullptr, false, false, "main window"},
       }) {
    SCOPED_TRACE(std::string(c.settings == kMdi ? "MDI, " : "no MDI, ") + (c.activePane ? c.activePane : "none") +
                 " active");
    MainWindowFixture f(c.settings);
    f.start();
    TMainForm& w = *f.window;
    QPointer<TwSheet> selectApp = c.selectApp ? new TwSelapp(w) : nullptr;
    if (selectApp) selectApp->showPane();
    QPointer<TwSheet> classes = c.classes ? new TwClasses(w) : nullptr;
    if (classes) classes->showPane();
    QPointer<TwSheet> active = c.activePane ? openPane(w, c.activePane) : nullptr;
    QCoreApplication::processEvents();
    w.paneArea()->setActiveSubWindow(active && active->subWindow() ? active->subWindow() : nullptr);
    if (active) active->FormActivate();

    w.FileCloseItemClick();
    const std::string closes = c.closes;
    auto closed = [](const QPointer<TwSheet>& p) { return !p || p->isClosed(); };
    if (selectApp) {
      EXPECT_EQ(closed(selectApp), closes == "TwSelapp");
    }
    if (classes) {
      EXPECT_EQ(closed(classes), closes == "TwClasses");
    }
    if (active && closes != "TwClasses") {
      EXPECT_EQ(closed(active), closes == c.activePane);
    }
    EXPECT_EQ(w.isVisible(), closes != "main window");
  }
}

TEST(PaneCommands, TheWindowMenuGetsThePaneItemsOnceAndEachBringsItsPaneForward) {
  MainWindowFixture f(kNoMdi);
  f.start();
  TMainForm& w = *f.window;
  QMenu* menu = w.commands().windowMenu();
  const int before = menu->actions().size();
  for (int load = 0; load < 3; ++load) w.addPaneMenuItems();
  const QList<QAction*> items = menu->actions().mid(before);
  ASSERT_EQ(items.size(), 6);
  EXPECT_TRUE(items[0]->isSeparator());
  QStringList captions;
  for (QAction* item : items.mid(1)) captions << item->text();
  EXPECT_EQ(captions, (QStringList{"&Variables", "&Functions", "&Hierarchy", "&Script", "&Classes"}));

  items[3]->trigger();  // &Hierarchy: no such pane, nothing happens
  TwSheet* hierarchy = openPane(w, "TwHierarchy");
  TwSheet* script = openPane(w, "TwScript");
  script->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(script));
  items[3]->trigger();
  EXPECT_TRUE(QTest::qWaitForWindowActive(hierarchy));
  items[4]->trigger();
  EXPECT_TRUE(QTest::qWaitForWindowActive(script));
}

}  // namespace
}  // namespace tavimor
