// The Hierarchy and Script panes over an application loaded through our ORCA library: the
// Classes pane creates them, they follow a class selection, a node selection fills the
// Script pane, and the caret, the pop-up menu, Busy and closing behave as the panes promise.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QTest>
#include <QTextBlock>
#include <QTreeView>

#include "browser/application_load.h"
#include "browser/class_selection.h"
#include "browser/start_steps.h"
#include "panes/classes_pane.h"
#include "panes/hierarchy_pane.h"
#include "panes/script_pane.h"
#include "platform/command_names.h"
#include "settings/settings_store.h"
#include "shell/main_commands.h"
#include "support/entry_sources.h"
#include "support/pbl_fixture.h"
#include "support/qt/gui_app.h"
#include "support/qt/pane_fixture.h"

namespace tavimor {
namespace {

using testing::processEventsUntil;

const std::string kBase =
    "forward\r\nglobal type w_base from window\r\nend type\r\ntype cb_ok from commandbutton within w_base\r\n"
    "end type\r\nend forward\r\n\r\nglobal type w_base from window\r\ncb_ok cb_ok\r\nend type\r\n"
    "global w_base w_base\r\n\r\nevent close;a = 1\r\nend event\r\n\r\nevent open;b = 1\r\nend event\r\n\r\n"
    "type cb_ok from commandbutton within w_base\r\nend type\r\n\r\nevent clicked;close(parent)\r\nend event\r\n";
const std::string kMain =
    "forward\r\nglobal type w_main from w_base\r\nend type\r\nend forward\r\n\r\n"
    "global type w_main from w_base\r\nend type\r\nglobal w_main w_main\r\n\r\n"
    "forward prototypes\r\npublic function integer of_add (integer ai_a, integer ai_b, integer ai_c)\r\n"
    "end prototypes\r\n\r\npublic function integer of_add (integer ai_a, integer ai_b, integer ai_c);"
    "return ai_a + ai_b + ai_c\r\nend function\r\n\r\n"
    "event open;call super::open;li_x = 1\r\nli_y = 2\r\nend event\r\n";

class BrowsingPanes : public testing::PaneTest {
 protected:
  void SetUp() override {
    // So that the requests of the Script pane show on the actions.
    for (const char* name : {command::Copy1, command::SaveAs2}) form->commands().implement(name, [] {});
    const std::string library =
        testing::writeFixture(dir, "demo.pbl",
                              {testing::sourceEntry("demo.sra", testing::applicationSource("demo")),
                               testing::sourceEntry("w_base.srw", kBase), testing::sourceEntry("w_main.srw", kMain)},
                              testing::ansiLibrary());
    controller().state.CurrentAppName = "demo";
    controller().Libraries = {library, library};
    ASSERT_TRUE(bindLibraryAccess(controller()));
    LoadApplication(controller());
    settle();
    ASSERT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
  }

  TwClasses& classes() { return *form->pane<TwClasses>(); }
  TwHierarchy& hierarchy() { return *form->pane<TwHierarchy>(); }
  TwScript& script() { return *form->pane<TwScript>(); }

  std::vector<std::string> nodeTexts() {
    std::vector<std::string> texts;
    for (int i = 0; hierarchy().node(i).isValid(); ++i)
      texts.push_back(hierarchy().node(i).data().toString().toStdString());
    return texts;
  }
  int nodeNamed(const std::string& name, int from = 0) {
    for (int i = from; hierarchy().node(i).isValid(); ++i)
      if (hierarchy().node(i).data().toString().toStdString() == name) return i;
    return -1;
  }
  void click(int node, Qt::MouseButton button = Qt::LeftButton) {
    QTreeView* tree = hierarchy().tree();
    QTest::mouseClick(tree->viewport(), button, {}, tree->visualRect(hierarchy().node(node)).center());
  }
  std::string header() { return script().Memo2->toPlainText().toStdString(); }
  std::string body() { return script().Memo1->toPlainText().toStdString(); }
};

TEST_F(BrowsingPanes, TheClassesPaneCreatesThePanesAndTheyFollowAClassSelection) {
  ASSERT_NE(form->pane<TwHierarchy>(), nullptr);
  ASSERT_NE(form->pane<TwScript>(), nullptr);
  EXPECT_EQ(hierarchy().windowTitle(), "Hierarchy");
  EXPECT_EQ(script().windowTitle(), "Script");
  EXPECT_EQ(form->hierarchyPane(), &hierarchy());
  EXPECT_EQ(form->scriptPane(), &script());
  EXPECT_TRUE(form->commands().action(command::Copy1)->isEnabled());
  EXPECT_EQ(hierarchy().tree()->model()->rowCount(), 0);

  classes().SelectNode("w_main");
  EXPECT_EQ(nodeTexts(), (std::vector<std::string>{"w_main", "close", "open", "of_add", "cb_ok", "clicked"}));
  const std::vector<HierarchyNode>& names = hierarchy().nodeNames();
  ASSERT_EQ(names.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    const QModelIndex node = hierarchy().node(i);
    EXPECT_EQ(node.data(Qt::DecorationRole).value<QIcon>().pixmap(16, 15).toImage(),
              form->kindImages().pixmap(names[i].Kind).toImage())
        << names[i].Name;
    EXPECT_TRUE(hierarchy().tree()->isExpanded(node) || !hierarchy().tree()->model()->hasChildren(node));
  }
  EXPECT_EQ(names[1].Kind, kKindEventAncestor);
  EXPECT_EQ(names[2].Kind, kKindEventExtend);
  EXPECT_EQ(hierarchy().node(5).parent(), hierarchy().node(4));
  EXPECT_TRUE(header().empty());
  EXPECT_TRUE(body().empty());

  // Without "Ancestor Events" the events only w_base has go.
  controller().settings.AncestorEvents = false;
  ReselectClass(controller());
  EXPECT_EQ(nodeTexts(), (std::vector<std::string>{"w_main", "open", "of_add", "cb_ok"}));

  // A root of the class tree empties the pane.
  classes().SelectNode("window");
  QTreeView* tree = classes().tree();
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(classes().node(4)).center());
  ASSERT_EQ(classes().tree()->currentIndex().data().toString(), "window");
  EXPECT_EQ(hierarchy().tree()->model()->rowCount(), 0);
  EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
}

TEST_F(BrowsingPanes, ANodeSelectionFillsTheScriptPaneAndStartsTheHistory) {
  classes().SelectNode("w_main");
  click(nodeNamed("open"));
  EXPECT_EQ(header(), "Event: w_main::open");
  EXPECT_EQ(body(), "call super::open;\nli_x = 1\nli_y = 2\n");
  EXPECT_EQ(script().RowOffset, 1);
  EXPECT_EQ(script().ScriptClassName, "w_main");
  EXPECT_EQ(script().ReportTitle, "Event: w_main::open");
  ASSERT_FALSE(controller().ScriptHistory.empty());
  EXPECT_EQ(controller().ScriptHistory[0], hierarchy().nodeNames()[nodeNamed("open")].Entity);
  EXPECT_EQ(controller().RecentClasses.front(), "w_main");
  EXPECT_TRUE(script().syntaxHighlight());

  // Five header lines size the header memo to five lines of the pane's font.
  click(nodeNamed("of_add"));
  EXPECT_EQ(script().HeaderLines, 5);
  EXPECT_EQ(header(),
            "Function: w_main.of_add\nScope: public object function\nPrototype: integer of_add (integer ai_a,\n"
            "       integer ai_b,\n       integer ai_c);");
  const int line = std::max(lineHeightFor(script().font().pointSize(), controller().state.SmallFontsDisplay),
                            script().Memo2->fontMetrics().lineSpacing());
  EXPECT_EQ(script().Panel1->sizes().value(0), line * 5 + 6);
  EXPECT_EQ(script().Panel1->handleWidth(), 4);
  // A tab stop every 6 dialog units: a dialog unit is a quarter of the average character width.
  EXPECT_DOUBLE_EQ(script().Memo1->tabStopDistance(), 6 * QFontMetricsF(script().Memo1->font()).averageCharWidth() / 4);

  click(nodeNamed("clicked"));
  EXPECT_EQ(header(), "Event: w_main`cb_ok::clicked");
  EXPECT_EQ(body(), "");
  EXPECT_EQ(script().RowOffset, 0);

  // The class node shows the class; selecting the class again empties the Script pane.
  click(0);
  EXPECT_EQ(header(), "Object: w_main   from w_base");
  classes().SelectNode("w_base");
  classes().SelectNode("w_main");
  EXPECT_TRUE(header().empty());
  EXPECT_EQ(script().ScriptClassName, "");
  EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
}

TEST_F(BrowsingPanes, SelectHierarchyItemSelectsTheNodeTheLocatorNames) {
  classes().SelectNode("w_main");
  ObjectLocator locator;
  locator.Kind = ObjectLocator::kSelectItem;
  locator.ObjectName = "CB_OK";
  locator.ItemName = "clicked";
  EXPECT_TRUE(form->hierarchyPane()->SelectHierarchyItem(locator));
  EXPECT_EQ(hierarchy().tree()->currentIndex(), hierarchy().node(5));
  EXPECT_EQ(header(), "Event: w_main`cb_ok::clicked");

  // Another script shown meanwhile: selecting the same node again shows its script again.
  script().ShowScript(nullptr);
  EXPECT_TRUE(form->hierarchyPane()->SelectHierarchyItem(locator));
  EXPECT_EQ(header(), "Event: w_main`cb_ok::clicked");

  locator.ItemName = "Clicked";  // case counts for the item: cb_ok itself
  EXPECT_TRUE(form->hierarchyPane()->SelectHierarchyItem(locator));
  EXPECT_EQ(hierarchy().tree()->currentIndex(), hierarchy().node(4));
  EXPECT_EQ(header(), "Control: w_main.cb_ok   from w_base`cb_ok");

  EXPECT_FALSE(form->hierarchyPane()->SelectHierarchyItem(ObjectLocator::forClass("w_gone")));
  EXPECT_EQ(hierarchy().tree()->currentIndex(), hierarchy().node(4));
}

TEST_F(BrowsingPanes, WhileBusyNodeSelectionsAndCaretReportsAreRefused) {
  classes().SelectNode("w_main");
  click(nodeNamed("open"));
  controller().state.Busy = true;
  click(nodeNamed("of_add"));
  QTest::keyClick(hierarchy().tree(), Qt::Key_Down);
  EXPECT_EQ(hierarchy().tree()->currentIndex(), hierarchy().node(nodeNamed("open")));
  EXPECT_EQ(header(), "Event: w_main::open");
  controller().ShowStatus("busy");
  QTest::mouseClick(script().Memo1->viewport(), Qt::LeftButton, {}, {5, 5});
  QTest::qWait(50);  // while Busy the status bar is repainted at most every 16 ms
  EXPECT_EQ(form->statusCell(0)->text(), "busy");
  controller().state.Busy = false;
  click(nodeNamed("of_add"));
  EXPECT_EQ(script().HeaderLines, 5);
}

TEST_F(BrowsingPanes, TheCaretReportLeavesOutTheAncestorsCallLine) {
  classes().SelectNode("w_main");
  click(nodeNamed("open"));
  TSecureMemo& memo = *script().Memo1;
  const QRect second = memo.cursorRect(QTextCursor(memo.document()->findBlockByNumber(1)));
  QTest::mouseClick(memo.viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_EQ(memo.Row(), 1);
  EXPECT_EQ(form->statusCell(0)->text(), "0001:0001") << "the first line of the event's own code";
  QTest::keyClick(&memo, Qt::Key_End);
  EXPECT_EQ(form->statusCell(0)->text(), "0001:0009");
  QTest::keyClick(&memo, Qt::Key_Down);
  EXPECT_EQ(form->statusCell(0)->text(), "0002:0009");
}

TEST_F(BrowsingPanes, ARightClickOnTheTreeOrAMemoOpensThePaneMenu) {
  classes().SelectNode("w_main");
  click(nodeNamed("open"));
  QMenu* menu = form->paneMenu();
  QAction* saveAs = form->commands().action(command::SaveAs2);

  QTreeView* tree = hierarchy().tree();
  const QPoint at = tree->visualRect(hierarchy().node(nodeNamed("of_add"))).center();
  QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, at);
  QContextMenuEvent treeRequest(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
  QCoreApplication::sendEvent(tree->viewport(), &treeRequest);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(form->currentPane(), &hierarchy());
  EXPECT_EQ(tree->currentIndex(), hierarchy().node(nodeNamed("open"))) << "the selection stays";
  EXPECT_FALSE(saveAs->isVisible());
  menu->hide();

  for (TSecureMemo* memo : {script().Memo1, script().Memo2}) {
    QContextMenuEvent memoRequest(QContextMenuEvent::Mouse, {4, 4}, memo->viewport()->mapToGlobal(QPoint(4, 4)));
    QCoreApplication::sendEvent(memo->viewport(), &memoRequest);
    EXPECT_TRUE(menu->isVisible()) << memo->objectName().toStdString();
    EXPECT_EQ(form->currentPane(), &script());
    EXPECT_TRUE(saveAs->isVisible()) << "Save As belongs to the Script pane";
    menu->hide();
  }
}

TEST_F(BrowsingPanes, ActivatingTheHierarchyPaneShowsItsSelectedNodeOnce) {
  classes().SelectNode("w_main");
  click(nodeNamed("of_add"));
  script().ShowScript(nullptr);
  form->paneArea()->setActiveSubWindow(classes().subWindow());
  form->paneArea()->setActiveSubWindow(hierarchy().subWindow());
  EXPECT_TRUE(header().empty()) << "not at once";
  EXPECT_TRUE(processEventsUntil([&] { return !header().empty(); }));
  EXPECT_EQ(script().HeaderLines, 5);
}

TEST_F(BrowsingPanes, ClosingTheClassesPaneClosesThePanesAndSwitchesTheEditCommandsOff) {
  classes().SelectNode("w_main");
  form->closeClassesPane();
  settle();
  EXPECT_EQ(form->pane<TwHierarchy>(), nullptr);
  EXPECT_EQ(form->pane<TwScript>(), nullptr);
  EXPECT_EQ(form->hierarchyPane(), nullptr);
  EXPECT_EQ(form->scriptPane(), nullptr);
  EXPECT_FALSE(form->commands().action(command::Copy1)->isEnabled());
  EXPECT_FALSE(form->commands().action(command::SaveAs2)->isEnabled());
}

TEST_F(BrowsingPanes, ExitWithAReadOnlySettingsFileGivesOneBox) {
  ASSERT_TRUE(SaveSettings(controller().settingsContext()));
  ASSERT_EQ(::chmod(controller().state.SettingsPath.c_str(), 0444), 0);
  controller().settings.ConfirmExit = false;
  messages.clear();
  // Every pane's placement, the main window's and the settings: one save, one box.
  EXPECT_TRUE(form->close());
  settle();
  EXPECT_EQ(messages, std::vector<std::string>{"Settings File Error: " +
                                               settingsWriteFailedText(controller().state.SettingsPath)});
}

TEST_F(BrowsingPanes, WithSyntaxHighlightOffTheScriptIsNotColoured) {
  form->closeClassesPane();
  settle();
  controller().settings.SyntaxHighlight = false;
  form->createClassesPane();
  settle();
  EXPECT_FALSE(script().syntaxHighlight());
  script().setSyntaxHighlight(true);
  EXPECT_TRUE(script().syntaxHighlight());
}

}  // namespace
}  // namespace tavimor
