#include "panes/pane_base.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QThread>
#include <stdexcept>

#include "shell/main_commands.h"
#include "support/qt/fake_pane_host.h"
#include "support/qt/gui_app.h"
#include "support/qt/main_window_fixture.h"

namespace tavimor {
namespace {

using ::testing::ElementsAre;
using testing::FakePaneHost;
using testing::MainWindowFixture;
using testing::processEventsUntil;

TEST(PanePlacement, LineHeightsFollowTheFontSizeTables) {
  EXPECT_EQ(lineHeightFor(8, true), 14);
  EXPECT_EQ(lineHeightFor(8, false), 16);
  EXPECT_EQ(lineHeightFor(1, true), 5);
  EXPECT_EQ(lineHeightFor(12, false), 24);
  EXPECT_EQ(lineHeightFor(0, true), 5);
  EXPECT_EQ(lineHeightFor(24, true), 38) << "beyond the table: in proportion";
}

std::string storedSection(const MainWindowFixture& f) {
  const std::string text = testing::ScratchDir::read(f.settingsPath());
  const size_t at = text.find("[TwTest]");
  return at == std::string::npos ? "" : text.substr(at);
}

TEST(PanePlacement, ClosingSavesUnlessMinimisedOrZoomed) {
  MainWindowFixture f("[TwTest]\r\nx=10\r\ny=20\r\nheight=100\r\nwidth=150\r\n");
  f.start();
  const std::string before = storedSection(f);

  auto* minimised = new TwSheet(*f.window, "TwTest");
  minimised->showPane();
  minimised->subWindow()->setGeometry(30, 40, 160, 110);
  minimised->subWindow()->showMinimized();
  minimised->closePane();
  EXPECT_EQ(storedSection(f), before);

  auto* zoomed = new TwSheet(*f.window, "TwTest");
  zoomed->showPane();
  f.window->ZoomPane1Click();
  ASSERT_TRUE(zoomed->Zoomed);
  zoomed->closePane();
  EXPECT_EQ(storedSection(f), before);

  auto* normal = new TwSheet(*f.window, "TwTest");
  normal->showPane();
  normal->subWindow()->setGeometry(30, 40, 160, 110);
  normal->closePane();
  const std::string after = storedSection(f);
  EXPECT_NE(after.find("x=30"), std::string::npos) << after;
  EXPECT_NE(after.find("y=40"), std::string::npos);
  EXPECT_NE(after.find("width=160"), std::string::npos);
  EXPECT_NE(after.find("height=110"), std::string::npos);
}

// A pane that shows its selection on activation, one tick later, unless a click already did.
class DeferredPane : public TwSheet {
 public:
  explicit DeferredPane(TMainForm& main) : TwSheet(main, "TwFunctions") {}
  void activate() {
    FormActivate();
    beginDeferredShow();
  }
  void ShowSelectedItem() override {
    ++shows;
    SelectionShown = true;
  }
  void ActivationTick() override { finishDeferredShow(); }
  int shows = 0;
};

TEST(PaneDeferredShow, TheTimerShowsTheSelectionOnceUnlessItWasShownAlready) {
  MainWindowFixture f;
  f.start();
  auto* pane = new DeferredPane(*f.window);
  pane->showPane();
  pane->activate();
  EXPECT_EQ(pane->shows, 0) << "not at once";
  EXPECT_TRUE(f.window->paneTimer().isActive());
  EXPECT_EQ(f.window->paneTimer().interval(), 10);
  processEventsUntil([&] { return !f.window->paneTimer().isActive(); });
  EXPECT_EQ(pane->shows, 1);
  QThread::msleep(30);
  QCoreApplication::processEvents();
  EXPECT_EQ(pane->shows, 1) << "the timer is handed back after one tick";

  pane->activate();
  pane->ShowSelectedItem();  // the activating click changed the selection
  processEventsUntil([&] { return !f.window->paneTimer().isActive(); });
  EXPECT_EQ(pane->shows, 2) << "shown once, by the click";
}

TEST(PaneDeferredShow, AClosedPaneDropsTheTimer) {
  MainWindowFixture f;
  f.start();
  QPointer<DeferredPane> pane = new DeferredPane(*f.window);
  pane->showPane();
  pane->activate();
  ASSERT_TRUE(f.window->paneTimer().isActive());
  pane->closePane();
  processEventsUntil([&] { return pane.isNull(); });
  EXPECT_FALSE(f.window->paneTimer().isActive()) << "no tick is left for the freed pane";

  // The next borrower keeps the timer when an earlier one goes.
  QPointer<DeferredPane> first = new DeferredPane(*f.window);
  auto* second = new DeferredPane(*f.window);
  first->showPane();
  second->showPane();
  first->activate();
  second->activate();
  first->closePane();
  processEventsUntil([&] { return first.isNull(); });
  processEventsUntil([&] { return second->shows == 1; });
  EXPECT_EQ(second->shows, 1);
}

TEST(PaneMenu, ItsItemsFollowTheCurrentPane) {
  MainWindowFixture f;
  f.start();
  TMainForm& w = *f.window;
  CommandSet& c = w.commands();
  QAction* n16 = w.paneMenu()->findChild<QAction*>(QStringLiteral("N16"));
  ASSERT_NE(n16, nullptr);
  struct Case {
    const char* pane;
    bool saveAs, treeItems;
  };
  for (const Case& k :
       {Case{"TwClasses", false, true}, Case{"TwScript", true, false}, Case{"TwVariables", false, false}}) {
    auto* pane = new TwSheet(w, k.pane);
    pane->showPane();
    pane->FormActivate();
    pane->popupPaneMenu(QPoint(10, 10));
    EXPECT_EQ(c.action("SaveAs2")->isVisible(), k.saveAs) << k.pane;
    EXPECT_EQ(n16->isVisible(), k.treeItems) << k.pane;
    EXPECT_EQ(c.action("ExpandAll1")->isVisible(), k.treeItems) << k.pane;
    EXPECT_EQ(c.action("CollapseAll1")->isVisible(), k.treeItems) << k.pane;
    w.paneMenu()->hide();
    EXPECT_EQ(w.currentPane(), pane);
    pane->closePane();
    EXPECT_EQ(w.currentPane(), nullptr) << "a closed pane is no longer current";
  }
}

TEST(PaneActivation, TheActivatedPaneBecomesCurrentAndTargetOfPaneCommands) {
  MainWindowFixture f;
  f.start();
  TMainForm& w = *f.window;
  auto* a = new TwSheet(w, "TwA");
  auto* b = new TwSheet(w, "TwB");
  a->showPane();
  b->showPane();
  w.paneArea()->setActiveSubWindow(a->subWindow());
  EXPECT_EQ(w.currentPane(), a);
  EXPECT_EQ(w.targetPane(), a);
  w.paneArea()->setActiveSubWindow(b->subWindow());
  EXPECT_EQ(w.currentPane(), b);
  EXPECT_EQ(w.findPane("TwA"), a);
  EXPECT_EQ(w.findPane("TwNone"), nullptr);
}

// A pane needs no more than its pane host: a fake stands in for the main window here.
TEST(PaneOnAFakeHost, ItStandsWhereTheHostSaysAndIsCurrentFromActivationToClosing) {
  testing::guiApplication();
  for (bool mdi : {true, false}) {
    FakePaneHost host;
    host.controller().settings.MdiPanes = mdi;
    host.widget.addAction(new QAction(QStringLiteral("Probe"), &host.widget));
    auto* pane = new TwSheet(host, "TwTest");
    pane->showPane();
    if (mdi) {
      ASSERT_NE(pane->subWindow(), nullptr);
      EXPECT_EQ(pane->subWindow()->mdiArea(), host.area);
    } else {
      EXPECT_EQ(pane->subWindow(), nullptr);
      EXPECT_TRUE(pane->isWindow());
      EXPECT_EQ(pane->parentWidget(), &host.widget);
      EXPECT_EQ(pane->actions(), host.widget.actions()) << "the host's shortcuts work in the pane's own window";
    }
    pane->FormActivate();
    EXPECT_EQ(host.currentPane(), pane) << mdi;
    EXPECT_EQ(host.findPane("TwTest"), pane);
    EXPECT_EQ(host.pane<TwSheet>(), pane);
    pane->popupPaneMenu(QPoint(5, 5));
    EXPECT_EQ(host.paneMenus, 1);
    pane->closePane();
    EXPECT_EQ(host.currentPane(), nullptr) << mdi;
    EXPECT_EQ(host.findPane("TwTest"), nullptr);
    EXPECT_EQ(host.pane<TwSheet>(), nullptr);
  }
}

TEST(PaneHostGuard, AnExceptionOutOfTheCoreGoesToTheHostsHandler) {
  testing::guiApplication();
  FakePaneHost host;
  bool ran = false;
  host.guarded([&] { ran = true; });
  host.guarded([] { throw std::runtime_error("Disk full"); });
  host.guarded([] { throw 42; });
  EXPECT_TRUE(ran);
  EXPECT_THAT(host.exceptions, ElementsAre("Disk full", "Unknown exception."));
}

}  // namespace
}  // namespace tavimor
