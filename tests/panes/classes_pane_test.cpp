#include "panes/classes_pane.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTreeView>

#include "shell/main_commands.h"
#include "support/qt/pane_fixture.h"

namespace tavimor {
namespace {

constexpr const char* kFiveLines = "globals\r\n\tglobals\r\nwindow\r\n\tw_main\r\n\t\tw_child\r\n";

class ClassesPane : public testing::PaneTest {
 protected:
  TwClasses& open(const std::string& text) {
    form->createClassesPane();
    settle();  // the pane's own step
    form->fillClassTree(text);
    auto* pane = dynamic_cast<TwClasses*>(form->findPane("TwClasses"));
    EXPECT_NE(pane, nullptr);
    untouched();
    return *pane;
  }

  static QString textOf(const QModelIndex& node) {
    return node.isValid() ? node.data().toString() : QStringLiteral("<none>");
  }

  void click(TwClasses& pane, int node) {
    QTreeView* tree = pane.tree();
    const QRect rect = tree->visualRect(pane.node(node));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
  }

  QImage iconImage(const QModelIndex& node) {
    return node.data(Qt::DecorationRole).value<QIcon>().pixmap(16, 15).toImage();
  }
  QImage kindImage(int kind) { return form->kindImages().pixmap(kind).toImage(); }

  // The class SelectClass was last asked for; a marker shows that it was not asked at all.
  std::string selected() { return controller().state.CurrentClassName; }
  void untouched() { controller().state.CurrentClassName = "<not asked>"; }
};

TEST_F(ClassesPane, FiveLinesGiveTwoExpandedRootsAndClassesShowTheirRootsIcon) {
  ASSERT_EQ(form->kindImages().count(), kKindCount);
  TwClasses& pane = open(kFiveLines);
  QTreeView* tree = pane.tree();
  const QAbstractItemModel& model = *tree->model();

  ASSERT_EQ(model.rowCount(), 2);
  const QModelIndex globals = model.index(0, 0);
  const QModelIndex window = model.index(1, 0);
  EXPECT_EQ(textOf(globals), "globals");
  ASSERT_EQ(model.rowCount(globals), 1);
  EXPECT_EQ(textOf(model.index(0, 0, globals)), "globals");
  EXPECT_EQ(textOf(window), "window");
  ASSERT_EQ(model.rowCount(window), 1);
  const QModelIndex main = model.index(0, 0, window);
  EXPECT_EQ(textOf(main), "w_main");
  EXPECT_EQ(main.parent(), window);
  ASSERT_EQ(model.rowCount(main), 1);
  const QModelIndex child = model.index(0, 0, main);
  EXPECT_EQ(textOf(child), "w_child");
  EXPECT_EQ(model.rowCount(child), 0);
  EXPECT_TRUE(tree->isExpanded(globals) && tree->isExpanded(window) && tree->isExpanded(main));
  EXPECT_EQ(child, pane.node(4)) << "node i is ClassIndex entry i";

  EXPECT_EQ(iconImage(globals), kindImage(kKindGlobals));
  EXPECT_EQ(iconImage(model.index(0, 0, globals)), kindImage(kKindGlobals));
  for (const QModelIndex& node : {window, main, child}) EXPECT_EQ(iconImage(node), kindImage(kKindWindow));
  EXPECT_NE(kindImage(kKindGlobals), kindImage(kKindWindow));

  std::vector<int> depths;
  for (const ClassTreeNode& entry : pane.classIndex()) depths.push_back(entry.Depth);
  EXPECT_EQ(depths, (std::vector<int>{0, 1, 0, 1, 2}));
  EXPECT_EQ(tree->indentation(), 19);
  EXPECT_EQ(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(selected(), "<not asked>");  // filling selects nothing
}

TEST_F(ClassesPane, SelectNodeSelectsTheClassOrTheGlobalsAndTheChangeReachesSelectClass) {
  TwClasses& pane = open(kFiveLines);
  QTreeView* tree = pane.tree();

  EXPECT_TRUE(pane.SelectNode("globals"));
  EXPECT_EQ(tree->currentIndex(), pane.node(1));  // the child, not the root
  EXPECT_EQ(selected(), "globals");
  EXPECT_TRUE(pane.SelectNode("W_CHILD"));
  EXPECT_EQ(tree->currentIndex(), pane.node(4));
  EXPECT_EQ(selected(), "w_child");  // the name as the node shows it
  EXPECT_FALSE(pane.SelectNode("w_gone"));
  EXPECT_EQ(tree->currentIndex(), pane.node(1));
  EXPECT_EQ(selected(), "globals");
  // Selecting the node that is already selected asks for nothing.
  untouched();
  EXPECT_FALSE(pane.SelectNode("w_other"));
  EXPECT_EQ(selected(), "<not asked>");
  EXPECT_TRUE(messages.empty());
}

TEST_F(ClassesPane, NamesEqualInTheirFirstFortyCharactersAreTwoWholeNodes) {
  const std::string workplan = "u_configuration_node_document_purpose_workplan";
  TwClasses& pane = open("globals\r\n\tglobals\r\nuserobject\r\n\t" + workplan + "\r\n\t\t" + workplan + "s\r\n");
  EXPECT_EQ(textOf(pane.node(3)).toStdString(), workplan);
  EXPECT_EQ(textOf(pane.node(4)).toStdString(), workplan + "s");
  // Shown whole: the column is as wide as the name, scrolled to where the pane is narrower.
  QTreeView* tree = pane.tree();
  tree->doItemsLayout();
  EXPECT_GE(tree->header()->sectionSize(0), tree->fontMetrics().horizontalAdvance(textOf(pane.node(4))));
  EXPECT_EQ(tree->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  EXPECT_TRUE(pane.SelectNode(workplan + "s"));
  EXPECT_EQ(selected(), workplan + "s");
  EXPECT_TRUE(pane.SelectNode(workplan));
  EXPECT_EQ(selected(), workplan);
}

TEST_F(ClassesPane, ClickingAClassSelectsItAndClickingARootEmptiesTheOtherPanes) {
  TwClasses& pane = open(kFiveLines);
  click(pane, 3);
  EXPECT_EQ(selected(), "w_main");
  controller().ShowObjectName("w_main");
  click(pane, 2);
  EXPECT_EQ(selected(), "");
  EXPECT_EQ(form->statusCell(1)->text(), "");  // the emptied selection clears the cells
  untouched();
  click(pane, 2);
  EXPECT_EQ(selected(), "<not asked>");
}

TEST_F(ClassesPane, ClickingThePartlyVisibleLastRowKeepsHighlightAndSelectionTogether) {
  std::string text = "globals\r\n\tglobals\r\nwindow\r\n";
  for (int i = 0; i < 60; ++i) text += "\tw_" + std::to_string(100 + i) + "\r\n";
  TwClasses& pane = open(text);
  QTreeView* tree = pane.tree();
  // A viewport of ten and a half rows.
  const int rowHeight = tree->visualRect(pane.node(0)).height();
  QWidget& frame = pane.frameWidget();
  frame.resize(frame.width(), frame.height() + 10 * rowHeight + rowHeight / 2 - tree->viewport()->height());
  settle();
  // The last row that shows at all, cut by the bottom edge.
  const QRect area = tree->viewport()->rect();
  int row = 0;
  while (pane.node(row + 1).isValid() && tree->visualRect(pane.node(row + 1)).top() < area.bottom()) ++row;
  const QRect rect = tree->visualRect(pane.node(row));
  ASSERT_GT(rect.bottom(), area.bottom()) << "the row is cut";
  const QPoint at(rect.center().x(), (rect.top() + area.bottom()) / 2);
  const std::string clicked = textOf(pane.node(row)).toStdString();
  // The release comes after the press, or, as a window system delivers it, while the
  // selection's handler pumps the messages in the middle of the press.
  for (const bool releaseInPress : {false, true}) {
    SCOPED_TRACE(releaseInPress ? "released while the press is handled" : "released after the press");
    ASSERT_TRUE(pane.SelectNode("globals"));
    tree->scrollToTop();
    settle();
    ASSERT_EQ(tree->visualRect(pane.node(row)), rect);
    if (releaseInPress) {
      QCoreApplication::postEvent(tree->viewport(),
                                  new QMouseEvent(QEvent::MouseButtonRelease, at, tree->viewport()->mapToGlobal(at),
                                                  Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
      QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, at);
    } else {
      QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseMove(tree->viewport(), at);
      QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
    }
    settle();
    EXPECT_EQ(selected(), clicked);
    EXPECT_EQ(textOf(tree->currentIndex()).toStdString(), clicked) << "the current row is the class shown";
    const QModelIndexList highlighted = tree->selectionModel()->selectedIndexes();
    ASSERT_EQ(highlighted.size(), 1);
    EXPECT_EQ(textOf(highlighted.front()).toStdString(), clicked) << "and so is the highlight";
    EXPECT_TRUE(area.contains(tree->visualRect(pane.node(row)))) << "and the row is scrolled into view";
  }
}

TEST_F(ClassesPane, ARightClickOpensThePaneMenuAndLeavesTheSelectionAlone) {
  TwClasses& pane = open(kFiveLines);
  pane.SelectNode("w_main");
  untouched();
  QTreeView* tree = pane.tree();
  const QPoint at = tree->visualRect(pane.node(4)).center();
  QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, at);
  QTest::mouseDClick(tree->viewport(), Qt::RightButton, {}, at);
  // The window system follows a right press with a context-menu event; QTest does not.
  QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
  QCoreApplication::sendEvent(tree->viewport(), &menuRequest);
  EXPECT_EQ(tree->currentIndex(), pane.node(3));
  EXPECT_EQ(selected(), "<not asked>");
  EXPECT_TRUE(form->paneMenu()->isVisible());
  EXPECT_EQ(form->currentPane(), &pane);
  form->paneMenu()->hide();
}

TEST_F(ClassesPane, WhileBusyNeitherClicksNorKeysNorSelectNodeMoveTheSelection) {
  TwClasses& pane = open(kFiveLines);
  QTreeView* tree = pane.tree();
  pane.SelectNode("w_main");
  untouched();

  controller().state.Busy = true;
  click(pane, 4);
  tree->setFocus();
  QTest::keyClick(tree, Qt::Key_Down);
  QTest::keyClick(tree, Qt::Key_Home);
  pane.SelectNode("w_child");
  EXPECT_EQ(tree->currentIndex(), pane.node(3));
  EXPECT_EQ(tree->selectionModel()->selectedIndexes(), QModelIndexList{pane.node(3)});
  EXPECT_EQ(selected(), "<not asked>");

  controller().state.Busy = false;
  click(pane, 4);
  EXPECT_EQ(tree->currentIndex(), pane.node(4));
  EXPECT_EQ(selected(), "w_child");
}

TEST_F(ClassesPane, TooDeepALineStopsTheFillingAndKeepsTheNodesBefore) {
  const std::string text = "window\r\n\tw_main\r\n" + std::string(21, '\t') + "w_deep\r\nmenu\r\n";
  TwClasses& pane = open(text);
  EXPECT_EQ(messages, std::vector<std::string>{"Internal Error: Class Hierarchy greater than 20 levels."});
  const QAbstractItemModel& model = *pane.tree()->model();
  ASSERT_EQ(model.rowCount(), 1);
  EXPECT_EQ(model.rowCount(model.index(0, 0)), 1);
  EXPECT_EQ(pane.classIndex().size(), 2u);
}

TEST_F(ClassesPane, ATreeWithoutGlobalsReportsWhenAClassIsNotFound) {
  TwClasses& pane = open("window\r\n\tw_main\r\n");
  EXPECT_FALSE(pane.SelectNode("w_gone"));
  EXPECT_EQ(messages, std::vector<std::string>{"Internal Error: Unable to find the Globals within wClasses"});
  EXPECT_FALSE(pane.tree()->currentIndex().isValid());
  EXPECT_EQ(selected(), "<not asked>");
}

TEST_F(ClassesPane, CollapseAllAndExpandAllReachEveryNode) {
  TwClasses& pane = open(kFiveLines);
  pane.CollapseAll();
  for (int i : {0, 2, 3}) EXPECT_FALSE(pane.tree()->isExpanded(pane.node(i))) << i;
  pane.ExpandAll();
  for (int i : {0, 2, 3}) EXPECT_TRUE(pane.tree()->isExpanded(pane.node(i))) << i;

  // The pane pop-up's items reach the active pane the same way.
  CommandSet& commands = form->commands();
  ASSERT_TRUE(commands.action("CollapseAll1")->isEnabled());
  commands.action("CollapseAll1")->trigger();
  for (int i : {0, 2, 3}) EXPECT_FALSE(pane.tree()->isExpanded(pane.node(i))) << i;
  commands.action("ExpandAll1")->trigger();
  for (int i : {0, 2, 3}) EXPECT_TRUE(pane.tree()->isExpanded(pane.node(i))) << i;
}

TEST_F(ClassesPane, PaneItemsAreAddedToTheWindowMenuOnceAndRaiseTheirPane) {
  TwClasses& pane = open(kFiveLines);
  QMenu* menu = form->commands().windowMenu();
  const int before = menu->actions().size();
  for (int load = 0; load < 3; ++load) form->addPaneMenuItems();
  const QList<QAction*> actions = menu->actions();
  ASSERT_EQ(actions.size(), before + 6);
  EXPECT_TRUE(actions[before]->isSeparator());
  QStringList captions;
  for (int i = before + 1; i < actions.size(); ++i) captions << actions[i]->text();
  EXPECT_EQ(captions, (QStringList{"&Variables", "&Functions", "&Hierarchy", "&Script", "&Classes"}));
  // A pane that is not open does nothing; the Classes pane comes to the front.
  actions[before + 1]->trigger();
  actions.back()->trigger();
  EXPECT_FALSE(pane.isClosed());
}

TEST_F(ClassesPane, BrowsingCommandsFollowThePaneAndCommandsNotBuiltStayOff) {
  CommandSet& commands = form->commands();
  ASSERT_TRUE(commands.isImplemented("ZoomPane1"));

  open(kFiveLines);
  EXPECT_TRUE(form->classesPaneExists());
  EXPECT_TRUE(commands.action("ZoomPane1")->isEnabled());
  if (!commands.isImplemented("FindaClass1")) {
    EXPECT_FALSE(commands.action("FindaClass1")->isEnabled());
  }

  form->closeClassesPane();
  settle();
  EXPECT_FALSE(form->classesPaneExists());
  EXPECT_FALSE(commands.action("ZoomPane1")->isEnabled());
  EXPECT_FALSE(commands.action("ZoomPane2")->isEnabled());
  EXPECT_EQ(form->currentPane(), nullptr);
  // The settings remember which information windows were open: none.
  EXPECT_FALSE(controller().settings.ObjectInformation);
}

TEST_F(ClassesPane, WhileBusyThePaneDoesNotClose) {
  open(kFiveLines);
  controller().state.Busy = true;
  form->closeClassesPane();
  settle();
  EXPECT_TRUE(form->classesPaneExists());
  EXPECT_TRUE(form->commands().action("ZoomPane1")->isEnabled());
  controller().state.Busy = false;
}

TEST_F(ClassesPane, SelectClassNodeOfTheHostIsFalseWithoutThePane) {
  EXPECT_FALSE(form->selectClassNode("w_main"));
  open(kFiveLines);
  EXPECT_TRUE(form->selectClassNode("w_main"));
  EXPECT_EQ(selected(), "w_main");
}

}  // namespace
}  // namespace tavimor
