// The integration and help commands of the main window on the offscreen platform: what the
// PowerBuilder and PFC help are asked for from where the focus is, the help window the Help
// Contents command opens, and Switch to PowerBuilder over a window list of our own.

#include "integration/qt/integration_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTreeWidget>

#include "browser/controller.h"
#include "integration/qt/help_window.h"
#include "integration/window_snapshot.h"
#include "panes/classes_pane.h"
#include "platform/command_names.h"
#include "shell/main_commands.h"
#include "support/qt/main_window_fixture.h"
#include "support/qt/test_script_pane.h"
#include "support/recording_help_engine.h"

namespace tavimor {
namespace {

using testing::MainWindowFixture;
using testing::TestScriptPane;
using testing::TestSecureMemo;

// Starts a real main window for each test and replaces its help engine with one that records
// requests, so no help viewer is opened. The tests reach the commands through their actions, keys
// or menu items.
class IntegrationCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.start();
    // A prefix without help keys, so files are opened by their bare names.
    w().controller().Prefix = WinePrefix(f.dir.path());
    w().controller().settings.PBVersion = '6';
    w().integrationCommands().setPowerBuilderHelp(std::make_unique<testing::RecordingHelpEngine>(requests));
    // Several tests depend on keyboard focus, which Qt gives to a widget only while its window is
    // active, so the set-up waits for that.
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
  }

  TMainForm& w() { return *f.window; }
  void trigger(const char* name) {
    QAction* action = w().commands().action(name);
    // Triggering a disabled action does nothing, so this reports the cause at once. It leaves only
    // this helper; the calling test goes on.
    ASSERT_TRUE(action->isEnabled()) << name;
    action->trigger();
  }

  MainWindowFixture f;
  std::vector<std::string> requests;
};

TEST_F(IntegrationCommandsTest, PowerBuilderHelpOpensAtTheWordOfAFocusedScriptElseTheFinder) {
  auto* memo = new TestSecureMemo;
  auto* pane = new TestScriptPane(w(), memo);
  pane->showPane();
  memo->setPlainText("this.of_setfocus()");
  QTextCursor cursor(memo->document());
  // Position 8 lies inside the word, between of_ and setfocus, so the expected of_setfocus shows
  // that the word is extended in both directions from the caret.
  cursor.setPosition(8);
  memo->setTextCursor(cursor);
  memo->setFocus();
  // Focus may arrive only after events have been processed, and the help commands look at it when
  // they are triggered.
  ASSERT_TRUE(QTest::qWaitFor([&] { return memo->hasFocus(); }));
  trigger(command::PowerBuilderHelp1);
  trigger(command::PFCHelp1);

  auto* classes = new TwClasses(w());
  classes->showPane();
  // The tree is not a script, so the next request must be the finder even though the script pane
  // still exists.
  classes->tree()->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return classes->tree()->hasFocus(); }));
  trigger(command::PowerBuilderHelp1);
  EXPECT_EQ(requests, (std::vector<std::string>{"partialkey pbhlp60.hlp of_setfocus",
                                                "partialkey pbpfc60.hlp of_setfocus", "finder pbhlp60.hlp"}));
  EXPECT_TRUE(f.boxes.empty());
}

TEST_F(IntegrationCommandsTest, HelpContentsOpensTheHelpWindowAtItsContents) {
  // The key goes to the main window itself, so this covers the F1 shortcut; the later call uses
  // the action.
  QTest::keyClick(&w(), Qt::Key_F1);
  TwHelp* help = w().integrationCommands().ownHelp().window();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->currentPage(), "index.html");
  EXPECT_GT(help->contentsTree()->topLevelItemCount(), 0);
  EXPECT_FALSE(help->browser()->toPlainText().isEmpty());

  // The index, positioned at a word, and the search.
  help->showIndex(QStringLiteral("CONT"));
  // The upper-case word must find an entry whatever its case, hence the comparison that ignores
  // case.
  ASSERT_NE(help->indexList()->currentItem(), nullptr);
  EXPECT_TRUE(help->indexList()->currentItem()->text().startsWith(QStringLiteral("cont"), Qt::CaseInsensitive));
  help->searchEdit()->setText(QStringLiteral("PowerBuilder"));
  EXPECT_GT(help->searchResults()->count(), 0);
  EXPECT_FALSE(help->showPage(QStringLiteral("no-such-page.html")));

  // The same window again, at the contents.
  help->showPage(help->searchResults()->item(0)->data(Qt::UserRole).toString());
  // The help window was on a page from the search results, and the command must bring the same
  // window back to index.html.
  trigger(command::HelpContents1);
  EXPECT_EQ(w().integrationCommands().ownHelp().window(), help);
  EXPECT_EQ(help->currentPage(), "index.html");
  // After the posted step has brought the current pane to the front, the help window is in
  // front again.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == help; }));
}

TEST_F(IntegrationCommandsTest, TheHelpWindowsTabsFocusTheirFieldAndEscapeOrCtrlWCloseIt) {
  trigger(command::HelpContents1);
  TwHelp* help = w().integrationCommands().ownHelp().window();
  ASSERT_NE(help, nullptr);
  // QApplication::focusWidget reports a widget of the active window, so the help window has to be
  // active before the tabs are checked.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == help; }));
  QTabWidget* tabs = help->tabs();
  ASSERT_NE(tabs, nullptr);
  // Tab 2 is the search and tab 1 the index; changing the tab alone must move the focus into its
  // field.
  tabs->setCurrentIndex(2);
  EXPECT_EQ(QApplication::focusWidget(), help->searchEdit());
  tabs->setCurrentIndex(1);
  EXPECT_EQ(QApplication::focusWidget(), help->indexEdit());

  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    SCOPED_TRACE(keys.toString().toStdString());
    // Each round opens the window again because the key of the round before closed it. The same
    // pointer is used throughout, so closing must not delete the window.
    trigger(command::HelpContents1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == help; }));
    ASSERT_TRUE(help->isVisible());
    // The key is sent where typing would go, such as the index field, so a field that swallowed
    // Escape or Ctrl+W would fail the test.
    QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : help, keys);
    EXPECT_FALSE(help->isVisible());
  }
}

TEST_F(IntegrationCommandsTest, F1OnTheHighlightedHelpContentsItemOpensTheContents) {
  auto* helpMenu = w().findChild<QMenu*>(QStringLiteral("Help1"));
  ASSERT_NE(helpMenu, nullptr);
  helpMenu->popup(w().mapToGlobal(QPoint(10, 10)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(helpMenu));
  // Makes this the highlighted item without triggering it; F1 is then sent to the open menu, not
  // to the main window.
  helpMenu->setActiveAction(w().commands().action(command::HelpContents1));
  QTest::keyClick(helpMenu, Qt::Key_F1);
  TwHelp* help = w().integrationCommands().ownHelp().window();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->currentPage(), "index.html");
  EXPECT_FALSE(helpMenu->isVisible());

  // F1 on another item is the menu's own business.
  help->close();
  helpMenu->popup(w().mapToGlobal(QPoint(10, 10)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(helpMenu));
  helpMenu->setActiveAction(w().commands().action(command::PFCHelp1));
  QTest::keyClick(helpMenu, Qt::Key_F1);
  EXPECT_FALSE(help->isVisible());
  // F1 must not run the highlighted PFC help command either, which would have left a request here.
  EXPECT_TRUE(requests.empty());
  helpMenu->close();
}

TEST_F(IntegrationCommandsTest, SwitchToPowerBuilderActivatesItsFrame) {
  auto windows = std::make_unique<WindowSnapshot>();
  windows->add(0, "PBFRAME60", {CaptionStatus::Ok, "PowerBuilder"}, 0x60);
  // The list is moved into the commands object below, so this pointer is kept to read the
  // activations afterwards; it is valid as long as that object keeps the list.
  WindowSnapshot* snapshot = windows.get();
  w().integrationCommands().setWindowList(std::move(windows));
  // The tool button and the menu command each activate the frame once, which gives the handle 0x60
  // twice.
  trigger(command::ToolButton23);
  trigger(command::SwitchtoPowerBuilder1);
  EXPECT_EQ(snapshot->activated(), (std::vector<WindowHandle>{0x60, 0x60}));
}

}  // namespace
}  // namespace tavimor
