// Class and script selection over recording panes: what each pane is asked to show, the
// Ancestor/Descendent history and its command states, the recent classes, and the node
// search of the Hierarchy pane's locator.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "browser/class_selection.h"
#include "navigation_fixture.h"

namespace tavimor::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Whether all three commands of a direction are enabled, disabled, or mixed (-1).
int commandState(RecordingUiHost& host, const char* const (&names)[3]) {
  const bool first = host.commandEnabled[names[0]];
  for (const char* name : names)
    if (host.commandEnabled[name] != first) return -1;
  return first ? 1 : 0;
}

const std::vector<std::pair<std::string, std::string>> kFamily = {
    {"w_grand.srw", entrySource("w_grand", "window", {}, {{"open", "a = 1"}})},
    {"w_parent.srw", entrySource("w_parent", "w_grand", {}, {{"open", "call super::open;b = 1"}})},
    {"w_child.srw", entrySource("w_child", "w_parent", {}, {{"open", "call super::open;c = 1"}, {"ue_own", "d"}})},
    {"f_calc.srf", functionSource("f_calc")},
};

TEST_F(NavigationTest, SelectingAClassFillsThePanesAndShowsItsLibrary) {
  load(kFamily);
  host.objectInfoWindowOpen = true;
  SelectClass(controller, "W_Child");
  TpLibObject* child = object("w_child");

  EXPECT_EQ(host.classesPaneFronts, 1);
  EXPECT_EQ(controller.state.CurrentClassName, "W_Child");
  EXPECT_EQ(controller.state.CurrentClass, child);
  EXPECT_EQ(controller.state.CurrentLibraryPath, controller.Libraries[1]);
  EXPECT_EQ(host.statusCells[2], controller.Libraries[1]);
  EXPECT_TRUE(child->Parsed);
  EXPECT_THAT(host.panes.functions.shown, ElementsAre(child));
  EXPECT_THAT(host.panes.variables.shown, ElementsAre(child));
  EXPECT_THAT(host.panes.hierarchy.shown, ElementsAre(child));
  EXPECT_THAT(host.panes.script.shown, ElementsAre(nullptr));
  EXPECT_THAT(host.selectedNodes, ElementsAre("W_Child"));
  EXPECT_THAT(host.objectInfoShown.back(), "W_Child");
  EXPECT_EQ(commandState(host, kAncestorCommands), 0);
  EXPECT_EQ(commandState(host, kDescendentCommands), 0);
  EXPECT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());

  // Reading the entry wrote its own name into cell 1; a selection with nothing to read shows
  // the name as given.
  SelectClass(controller, "W_Child");
  EXPECT_EQ(host.statusCells[1], "W_Child");
}

TEST_F(NavigationTest, AGlobalFunctionIsShownAmongTheGlobalsAndItsItemEntersTheRecentList) {
  load(kFamily);
  SelectClass(controller, "f_calc");
  EXPECT_EQ(controller.state.CurrentClass, object("f_calc"));
  EXPECT_THAT(host.panes.hierarchy.shown, ElementsAre(controller.GlobalsObject));
  ASSERT_EQ(host.panes.hierarchy.locators.size(), 1u);
  EXPECT_EQ(host.panes.hierarchy.locators[0].Kind, ObjectLocator::kSelectClass);
  EXPECT_EQ(host.panes.hierarchy.locators[0].ClassName, "f_calc");
  EXPECT_THAT(host.panes.script.shown, IsEmpty());  // the selected node shows the script

  // The globals: the selected item's name enters the recent list, "globals" never does.
  host.objectInfoWindowOpen = true;
  SelectClass(controller, "globals");
  TpLibObject* globals = controller.GlobalsObject;
  SelectScript(controller, globals, true);
  EXPECT_THAT(controller.RecentClasses, IsEmpty());
  TpFunction* calc = globals->Functions.find("f_calc");
  ASSERT_NE(calc, nullptr);
  SelectScript(controller, calc, true);
  EXPECT_THAT(controller.RecentClasses, ElementsAre("f_calc"));
  EXPECT_THAT(host.recentMenu, ElementsAre("f_calc"));
  EXPECT_EQ(host.objectInfoShown.back(), "f_calc");
  EXPECT_EQ(host.panes.script.shown.back(), calc);
}

TEST_F(NavigationTest, ANameWithoutAnEntryShowsTheGlobalsAndKeepsTheCurrentClass) {
  load(kFamily);
  SelectClass(controller, "w_child");
  SelectClass(controller, "of_nowhere");
  EXPECT_EQ(controller.state.CurrentClass, object("w_child"));
  EXPECT_EQ(controller.state.CurrentClassName, "of_nowhere");
  EXPECT_THAT(host.selectedNodes, ElementsAre("w_child", "of_nowhere"));
  EXPECT_THAT(host.panes.functions.shown, ElementsAre(object("w_child")));
  EXPECT_EQ(host.panes.hierarchy.shown.back(), controller.GlobalsObject);
  EXPECT_THAT(host.panes.script.shown, ElementsAre(nullptr, nullptr));
}

TEST_F(NavigationTest, AnEmptyNameEmptiesEveryPaneAndStatusCell) {
  load(kFamily);
  host.objectInfoWindowOpen = true;
  SelectClass(controller, "w_child");
  SelectClass(controller, "");
  EXPECT_EQ(controller.state.CurrentClass, nullptr);
  EXPECT_EQ(host.panes.functions.shown.back(), nullptr);
  EXPECT_EQ(host.panes.variables.shown.back(), nullptr);
  EXPECT_EQ(host.panes.hierarchy.shown.back(), nullptr);
  EXPECT_EQ(host.panes.script.shown.back(), nullptr);
  for (const std::string& cell : host.statusCells) EXPECT_EQ(cell, "");
  EXPECT_EQ(host.objectInfoShown.back(), "");
}

TEST_F(NavigationTest, APaneClosedWhileTheClassIsReadIsNotUsed) {
  load(kFamily);
  host.onPump = [&] { host.panes.hierarchyOpen = false; };
  SelectClass(controller, "w_child");
  EXPECT_THAT(host.panes.hierarchy.shown, IsEmpty());
  EXPECT_THAT(host.panes.functions.shown, ElementsAre(object("w_child")));
}

TEST_F(NavigationTest, TheAncestorWalkThroughThreeGenerationsReusesTheRecordedEntries) {
  load(kFamily);
  SelectClass(controller, "w_child");
  TpEvent* childOpen = object("w_child")->Events.find("open");
  TpEvent* parentOpen = object("w_parent")->Events.find("open");
  TpEvent* grandOpen = object("w_grand")->Events.find("open");

  SelectScript(controller, childOpen, true);
  EXPECT_EQ(commandState(host, kAncestorCommands), 1);
  EXPECT_EQ(commandState(host, kDescendentCommands), 0);
  EXPECT_THAT(controller.RecentClasses, ElementsAre("w_child"));

  StepAncestry(controller, HistoryDirection::Ancestor);
  EXPECT_EQ(controller.HistoryPosition, 1);
  EXPECT_EQ(controller.HistoryDepth, 1);
  EXPECT_EQ(host.panes.script.shown.back(), parentOpen);
  EXPECT_EQ(controller.CurrentScriptObject, parentOpen);
  EXPECT_EQ(commandState(host, kAncestorCommands), 1);
  EXPECT_EQ(commandState(host, kDescendentCommands), 1);

  StepAncestry(controller, HistoryDirection::Ancestor);
  EXPECT_EQ(controller.HistoryPosition, 2);
  EXPECT_EQ(host.panes.script.shown.back(), grandOpen);
  EXPECT_EQ(commandState(host, kAncestorCommands), 0);  // the first script of the chain

  StepAncestry(controller, HistoryDirection::Descendent);
  StepAncestry(controller, HistoryDirection::Descendent);
  EXPECT_EQ(controller.HistoryPosition, 0);
  EXPECT_EQ(controller.HistoryDepth, 2);
  EXPECT_EQ(host.panes.script.shown.back(), childOpen);
  EXPECT_EQ(commandState(host, kDescendentCommands), 0);
  EXPECT_EQ(commandState(host, kAncestorCommands), 1);

  StepAncestry(controller, HistoryDirection::Ancestor);
  EXPECT_EQ(controller.HistoryPosition, 1);
  EXPECT_EQ(controller.HistoryDepth, 2);
  EXPECT_THAT(controller.ScriptHistory, ElementsAre(childOpen, parentOpen, grandOpen));
  EXPECT_THAT(controller.RecentClasses, ElementsAre("w_child"));

  // Selecting a class starts over, though the Script pane still shows an inherited event.
  SelectClass(controller, "w_parent");
  EXPECT_EQ(commandState(host, kAncestorCommands), 0);
  EXPECT_EQ(commandState(host, kDescendentCommands), 0);
  EXPECT_THAT(controller.ScriptHistory, IsEmpty());
  EXPECT_EQ(controller.CurrentScriptObject, nullptr);
}

// The history has no fixed length: a chain of 40 inherited scripts can be walked to its end.
TEST(ScriptHistory, AnAncestorChainLongerThanThirtyTwoIsWalkedToItsRoot) {
  RecordingUiHost host;
  TController controller(host);
  std::vector<std::unique_ptr<TpEvent>> chain;
  for (int i = 0; i < 40; ++i) {
    chain.push_back(std::make_unique<TpEvent>());
    chain.back()->Name = "open";
    if (i > 0) {
      chain[i - 1]->Inherited = true;
      chain[i - 1]->AncestorLink = chain[i].get();
    }
  }
  SelectScript(controller, chain[0].get(), true);
  for (int i = 1; i < 40; ++i) {
    ASSERT_TRUE(host.commandEnabled["tbAncestorBtn"]) << i;
    StepAncestry(controller, HistoryDirection::Ancestor);
  }
  EXPECT_EQ(controller.HistoryDepth, 39);
  EXPECT_EQ(controller.CurrentScriptObject, chain.back().get());
  EXPECT_FALSE(host.commandEnabled["tbAncestorBtn"]);
  EXPECT_TRUE(host.commandEnabled["tbDescendentBtn"]);
}

TEST(RecentClasses, NineNewestFirstAndNoRebuildForTheHead) {
  RecordingUiHost host;
  TController controller(host);
  TpEvent item;
  std::vector<std::string> expected;
  for (int i = 0; i < 10; ++i) {
    controller.state.CurrentClassName = "w_" + std::to_string(i);
    SelectScript(controller, &item, true);
  }
  EXPECT_THAT(controller.RecentClasses, ElementsAre("w_9", "w_8", "w_7", "w_6", "w_5", "w_4", "w_3", "w_2", "w_1"));
  EXPECT_EQ(host.recentMenu, controller.RecentClasses);

  host.recentMenu.clear();
  controller.state.CurrentClassName = "W_9";
  SelectScript(controller, &item, true);
  EXPECT_THAT(host.recentMenu, IsEmpty());  // already at the head: the menu is left alone

  controller.state.CurrentClassName = "W_5";
  SelectScript(controller, &item, true);
  EXPECT_THAT(controller.RecentClasses, ElementsAre("W_5", "w_9", "w_8", "w_7", "w_6", "w_4", "w_3", "w_2", "w_1"));
  EXPECT_EQ(host.recentMenu, controller.RecentClasses);

  // With no class selected there is nothing to return to.
  controller.state.CurrentClassName.clear();
  SelectScript(controller, &item, true);
  EXPECT_EQ(controller.RecentClasses.front(), "W_5");
}

TEST(ObjectLocator, FindsTheNodeItNames) {
  const std::vector<HierarchyNode> nodes = {
      {"w_main", 0}, {"open", 1},    {"ue_init", 1},   {"of_reset", 1},
      {"cb_ok", 1},  {"clicked", 2}, {"cb_cancel", 1}, {"Clicked", 2},
  };
  struct Case {
    int kind;
    const char* className;
    const char* objectName;
    const char* itemName;
    int index;
  } cases[] = {
      {1, "W_MAIN", "", "", 0},
      {1, "w_other", "", "", -1},
      {2, "", "cb_ok", "clicked", 5},
      // Case counts for the item; cb_cancel's "Clicked" is not cb_ok's, so cb_ok itself.
      {2, "", "cb_ok", "Clicked", 4},
      {2, "", "CB_CANCEL", "Clicked", 7},
      {2, "", "cb_ok", "", 4},
      {2, "", "cb_none", "clicked", -1},
      {2, "", "", "OF_RESET", 3},
      {3, "w_main", "", "", -1},
  };
  for (const Case& c : cases) {
    ObjectLocator locator;
    locator.Kind = c.kind;
    locator.ClassName = c.className;
    locator.ObjectName = c.objectName;
    locator.ItemName = c.itemName;
    EXPECT_EQ(locateHierarchyNode(nodes, locator), c.index)
        << c.kind << " " << c.className << " " << c.objectName << " " << c.itemName;
  }
}

}  // namespace
}  // namespace tavimor::testing
