#include "browser/search_results.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "navigation_fixture.h"

namespace tavimor::testing {
namespace {

SearchHit hitIn(const std::string& entry, SourceItemKind kind = SourceItemKind::Class, const std::string& control = "",
                const std::string& item = "") {
  SearchHit hit;
  hit.EntryName = entry;
  hit.ItemKind = kind;
  hit.ControlName = control;
  hit.ItemName = item;
  return hit;
}

TEST(SearchResults, TheCaptionCountsHitsAndClasses) {
  EXPECT_EQ(searchResultsCaption({}), "Search Results : 0 hits in 0 classes");
  EXPECT_EQ(searchResultsCaption({hitIn("w_a")}), "Search Results : 1 hit in 1 class");
  EXPECT_EQ(searchResultsCaption({hitIn("w_a"), hitIn("w_b"), hitIn("w_a")}), "Search Results : 3 hits in 2 classes");
}

TEST(SearchResults, F3AndShiftF3StepThroughTheHitsAndStopAtTheEnds) {
  struct Case {
    std::size_t count;
    std::optional<std::size_t> current;
    int step;
    std::optional<std::size_t> opened;
  };
  for (const Case& c : {
           Case{3, std::nullopt, 1, 0},   // F3 without a current hit: the first
           Case{3, std::nullopt, -1, 2},  // Shift+F3 without one: the last
           Case{3, 0, 1, 1},
           Case{3, 1, -1, 0},
           Case{3, 2, 1, 2},   // F3 on the last hit stays there
           Case{3, 0, -1, 0},  // Shift+F3 on the first likewise
           Case{3, 7, 1, 0},   // a current hit beyond the list counts as none
           Case{1, 0, 1, 0},
           Case{0, std::nullopt, 1, std::nullopt},
           Case{0, std::nullopt, -1, std::nullopt},
       }) {
    EXPECT_EQ(neighbourHit(c.count, c.current, c.step), c.opened)
        << c.count << " hits, current " << (c.current ? std::to_string(*c.current) : "none") << ", step " << c.step;
  }
}

// The runs of the line shown, the matches in brackets.
std::string shownLine(const SearchHit& hit) {
  std::string shown;
  for (const HitLineRun& run : hitLineRuns(hit)) {
    EXPECT_FALSE(run.Text.empty());
    shown += run.Match ? "[" + run.Text + "]" : run.Text;
  }
  return shown;
}

TEST(SearchResults, TheLineIsShownWithoutIndentWithTabsAsSpacesAndEveryMatchMarked) {
  struct Case {
    std::string text;
    int column;
    int length;
    std::vector<LineMatch> more;
    std::string shown;
  };
  const Case cases[] = {
      {"x = target", 5, 6, {}, "x = [target]"},
      {"\t\tli_x = target // c", 10, 6, {}, "li_x = [target] // c"},
      {"  \tx = 1", 4, 1, {}, "[x] = 1"},
      // A tab runs to the next stop of the shown text, inside the match as well.
      {"a\tb target", 5, 6, {}, "a   b [target]"},
      {"ab\tc\td", 3, 3, {}, "ab[  c   ]d"},
      // Blanks the match begins in stay.
      {"\tx", 1, 1, {}, "[    ]x"},
      // Columns count characters, not bytes.
      {"\xc3\xbc\tname;", 3, 4, {}, "\xc3\xbc   [name];"},
      // Every match of the line, the blanks before the first left out; matches that touch
      // read as one.
      {"  x = x + f(x)", 3, 1, {{7, 1}, {13, 1}}, "[x] = [x] + f([x])"},
      {"\tab = abab", 2, 2, {{7, 2}, {9, 2}}, "[ab] = [abab]"},
      {"\xc3\xbc = \xc3\xbc\t\xc3\xbc", 1, 1, {{5, 1}, {7, 1}}, "[\xc3\xbc] = [\xc3\xbc]   [\xc3\xbc]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SearchHit hit;
    hit.Text = c.text;
    hit.Column = c.column;
    hit.MatchLength = c.length;
    hit.MoreMatches = c.more;
    EXPECT_EQ(shownLine(hit), c.shown);
  }
}

TEST(SearchResults, BesideEachHitStandsTheItemItLiesIn) {
  EXPECT_EQ(hitItemText(hitIn("w_main", SourceItemKind::Event, "cb_ok", "clicked")), "cb_ok.clicked");
  EXPECT_EQ(hitItemText(hitIn("w_main", SourceItemKind::Function, "", "of_total")), "of_total");
  EXPECT_EQ(hitItemText(hitIn("w_main", SourceItemKind::Control, "cb_ok")), "cb_ok");
  EXPECT_EQ(hitItemText(hitIn("w_main", SourceItemKind::Variables)), "variables");
  EXPECT_EQ(hitItemText(hitIn("w_main")), "");
}

const std::string kWindow =
    "forward\r\nglobal type w_main from window\r\nend type\r\ntype cb_ok from commandbutton within w_main\r\n"
    "end type\r\nend forward\r\n\r\nglobal type w_main from window\r\ncb_ok cb_ok\r\nend type\r\n"
    "global w_main w_main\r\n\r\ntype variables\r\ninteger ii_hit\r\nend variables\r\n\r\n"
    "forward prototypes\r\npublic subroutine of_hit ()\r\nend prototypes\r\n\r\n"
    "public subroutine of_hit ();ii_hit = 1\r\nend subroutine\r\n\r\n"
    "event open;call super::open;\r\nii_hit = 2\r\nend event\r\n\r\n"
    "type cb_ok from commandbutton within w_main\r\nend type\r\n\r\n"
    "event clicked;x = ii_hit\r\nend event\r\n";

class OpenSearchHitTest : public NavigationTest {};

TEST_F(OpenSearchHitTest, SelectsTheClassItsItemAndTheMatchInTheScript) {
  load({{"w_main.srw", kWindow}});
  std::vector<SearchHit> hits;
  ASSERT_EQ(SearchApplication(controller, "ii_hit", {true, true, false}, hits), SearchOutcome::Completed);
  ASSERT_EQ(hits.size(), 4u);

  struct Expected {
    std::string node;              // the Hierarchy node selected, empty when the class is
    std::array<int, 3> selection;  // line, column, length; line -1 when the caret stays
  };
  const Expected expected[] = {
      {"", {-1, 0, 0}},        // the variable declaration: no memo shows it
      {"of_hit", {1, 0, 6}},   // the subroutine's script after its prototype
      {"open", {2, 0, 6}},     // below the ancestor call (line 0) and its line end
      {"clicked", {1, 4, 6}},  // the control's event
  };
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(hits[i].Text);
    host.panes.script.selections.clear();
    host.panes.hierarchy.locators.clear();
    OpenSearchHit(controller, hits[i]);
    EXPECT_EQ(controller.state.CurrentClassName, "w_main");
    if (expected[i].node.empty()) {
      EXPECT_TRUE(host.panes.hierarchy.locators.empty());
    } else {
      ASSERT_EQ(host.panes.hierarchy.locators.size(), 1u);
      EXPECT_EQ(host.panes.hierarchy.locators[0].ItemName, expected[i].node);
      ASSERT_GE(host.panes.hierarchy.selected, 0);
      EXPECT_EQ(host.panes.hierarchy.nodes[static_cast<std::size_t>(host.panes.hierarchy.selected)].Name,
                expected[i].node);
    }
    if (expected[i].selection[0] < 0) {
      EXPECT_TRUE(host.panes.script.selections.empty());
    } else {
      ASSERT_EQ(host.panes.script.selections.size(), 1u);
      EXPECT_EQ(host.panes.script.selections[0], expected[i].selection);
    }
  }
}

TEST_F(OpenSearchHitTest, APrototypeSelectsItsFunctionWithoutMovingTheCaret) {
  load({{"w_main.srw", kWindow}});
  std::vector<SearchHit> hits;
  ASSERT_EQ(SearchApplication(controller, "of_hit", {true, true, false}, hits), SearchOutcome::Completed);
  ASSERT_EQ(hits.size(), 2u);  // the forward prototype and the subroutine's own prototype line
  for (const SearchHit& hit : hits) {
    SCOPED_TRACE(hit.Text);
    host.panes.script.selections.clear();
    host.panes.hierarchy.locators.clear();
    OpenSearchHit(controller, hit);
    ASSERT_EQ(host.panes.hierarchy.locators.size(), 1u);
    EXPECT_EQ(host.panes.hierarchy.locators[0].ItemName, "of_hit");
    ASSERT_GE(host.panes.hierarchy.selected, 0);
    EXPECT_EQ(host.panes.hierarchy.nodes[static_cast<std::size_t>(host.panes.hierarchy.selected)].Name, "of_hit");
    EXPECT_TRUE(host.panes.script.selections.empty());
  }
}

}  // namespace
}  // namespace tavimor::testing
