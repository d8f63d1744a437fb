// The tree of the Hierarchy pane for a completed class: the order of its nodes, their kinds
// and parents, and which events the "Ancestor Events" setting leaves out.

#include "browser/hierarchy_view.h"

#include <gtest/gtest.h>

#include "browser/class_selection.h"
#include "navigation_fixture.h"

namespace tavimor::testing {
namespace {

// w_base: events close, open and ue_init; buttons cb_close and cb_ok with clicked scripts.
// w_main extends open, overrides ue_init, adds ue_own, a function, a structure, and extends
// cb_ok's clicked; close and cb_close's clicked stay the ancestor's alone.
const std::string kMain =
    "forward\r\nglobal type w_main from w_base\r\nend type\r\ntype cb_ok from w_base`cb_ok within w_main\r\n"
    "end type\r\ntype s_local from structure within w_main\r\nend type\r\nend forward\r\n\r\n"
    "type s_local from structure\r\n\tinteger\t\tid\r\nend type\r\n\r\n"
    "global type w_main from w_base\r\nend type\r\nglobal w_main w_main\r\n\r\n"
    "forward prototypes\r\npublic subroutine of_reset ()\r\nend prototypes\r\n\r\n"
    "public subroutine of_reset ();x = 0\r\nend subroutine\r\n\r\n"
    "event open;call super::open;x = 1\r\nend event\r\n\r\nevent ue_init;x = 2\r\nend event\r\n\r\n"
    "event ue_own;x = 3\r\nend event\r\n\r\n"
    "type cb_ok from w_base`cb_ok within w_main\r\nend type\r\n\r\nevent clicked;call super::clicked;x = 4\r\n"
    "end event\r\n";

class HierarchyView : public NavigationTest {
 protected:
  TpLibObject* selectMain() {
    load({{"w_base.srw", entrySource("w_base", "window",
                                     {{"cb_close", "commandbutton", {{"clicked", "close(parent)"}}},
                                      {"cb_ok", "commandbutton", {{"clicked", "ok = 1"}}}},
                                     {{"close", "a = 1"}, {"open", "b = 1"}, {"ue_init", "c = 1"}})},
          {"w_main.srw", kMain}});
    SelectClass(controller, "w_main");
    return object("w_main");
  }

  // "depth kind name" of each node, and each node's parent's name.
  static std::vector<std::string> describe(const std::vector<HierarchyNode>& nodes) {
    std::vector<std::string> lines;
    for (const HierarchyNode& n : nodes) {
      const std::string parent = n.Parent < 0 ? "-" : nodes[n.Parent].Name;
      lines.push_back(std::to_string(n.Depth) + " " + std::to_string(n.Kind) + " " + n.Name + " < " + parent);
      EXPECT_EQ(n.Entity->Name, n.Name);
      EXPECT_EQ(n.Entity->Kind, n.Kind);
    }
    return lines;
  }
};

TEST_F(HierarchyView, TheClassItsEventsFunctionsStructuresAndControlsWithTheirEventsInTreeOrder) {
  TpLibObject* main = selectMain();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
  const std::vector<HierarchyNode> nodes = hierarchyNodes(main, true);
  EXPECT_EQ(describe(nodes), (std::vector<std::string>{
                                 "0 68 w_main < -",
                                 "1 17 close < w_main",
                                 "1 18 open < w_main",
                                 "1 20 ue_init < w_main",
                                 "1 19 ue_own < w_main",
                                 "1 22 of_reset < w_main",
                                 "1 58 s_local < w_main",
                                 "1 4 cb_close < w_main",
                                 "2 17 clicked < cb_close",
                                 "1 4 cb_ok < w_main",
                                 "2 18 clicked < cb_ok",
                             }));
  EXPECT_EQ(nodes.front().Entity, main);
}

TEST_F(HierarchyView, WithoutAncestorEventsTheEventsOnlyAnAncestorHasAreLeftOut) {
  TpLibObject* main = selectMain();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(describe(hierarchyNodes(main, false)), (std::vector<std::string>{
                                                       "0 68 w_main < -",
                                                       "1 18 open < w_main",
                                                       "1 20 ue_init < w_main",
                                                       "1 19 ue_own < w_main",
                                                       "1 22 of_reset < w_main",
                                                       "1 58 s_local < w_main",
                                                       "1 4 cb_close < w_main",
                                                       "1 4 cb_ok < w_main",
                                                       "2 18 clicked < cb_ok",
                                                   }));
  EXPECT_TRUE(hierarchyNodes(nullptr, true).empty());
}

}  // namespace
}  // namespace tavimor::testing
