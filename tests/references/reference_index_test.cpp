/*
 * Checks, on a small application written as source text, which places count as references to a
 * class, member or global, and what the override, unused code and pane selection queries make of
 * them. The fixture packs the sources into one library and loads it afresh for each test. A query
 * gets the index from the controller, which builds it on the first request and then keeps it,
 * resolves a name with an optional item to a target and turns the hits into tab-separated lines.
 * All tests share the same sources, so an edit to one script can shift lines, columns and
 * candidates expected in several of them.
 */
#include "references/reference_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/inheritance_resolution.h"
#include "browser/load_fixture.h"
#include "references/index_build.h"
#include "references/overrides.h"
#include "references/reference_query.h"
#include "references/selection_target.h"
#include "references/unused_code.h"

namespace tavimor {
namespace {

// Serves windows and user objects alike. The type block goes into the second type declaration, not
// the forward one, and the body follows the global variable. The ancestor's column in the expected
// hits comes from this layout: in "global type w_a from w_root" 21 characters stand before w_root,
// so it is at column 22.
std::string windowSource(const std::string& name, const std::string& ancestor, const std::string& body,
                         const std::string& typeBlock = "") {
  return "forward\r\nglobal type " + name + " from " + ancestor + "\r\nend type\r\nend forward\r\n\r\nglobal type " +
         name + " from " + ancestor + "\r\n" + typeBlock + "end type\r\nglobal " + name + " " + name + "\r\n\r\n" +
         body;
}

// An application with every form of reference, namesakes in comments and strings, a family
// of three generations of windows below w_root and of user objects below n_base, and one
// unused object of each kind.
class ReferenceIndexTest : public testing::LoadTest {
 protected:
  void SetUp() override {
    // Opening w_main here is what keeps it off the list of unused windows.
    const std::string app =
        "forward\r\nglobal type refapp from application\r\nend type\r\nglobal transaction sqlca\r\nend forward\r\n\r\n"
        "global variables\r\nstring gs_user\r\nend variables\r\n\r\n"
        "global type refapp from application\r\nend type\r\nglobal refapp refapp\r\n\r\n"
        "on open;open(w_main)\r\nend on\r\n";
    // The two overloads of of_calc differ in their number of arguments, and the second calls the
    // first, which gives a reference from within the declaring class itself.
    const std::string base =
        windowSource("n_base", "nonvisualobject",
                     "type variables\r\ninteger ii_base_count\r\nend variables\r\n\r\n"
                     "forward prototypes\r\npublic function integer of_calc (integer ai_a)\r\n"
                     "public function integer of_calc (integer ai_a, integer ai_b)\r\nend prototypes\r\n\r\n"
                     "public function integer of_calc (integer ai_a);return ai_a\r\nend function\r\n\r\n"
                     "public function integer of_calc (integer ai_a, integer ai_b);return of_calc(ai_a) + ai_b\r\nend "
                     "function\r\n\r\n"
                     "event ue_notify;ii_base_count = 0\r\nend event\r\n",
                     "event ue_notify ( )\r\n");
    // Adds nothing of its own, so that calls in n_leaf must climb two generations to reach n_base.
    const std::string mid = windowSource("n_mid", "n_base", "");
    const std::string leaf = windowSource("n_leaf", "n_mid",
                                          "forward prototypes\r\npublic subroutine of_use ()\r\nend prototypes\r\n\r\n"
                                          "public subroutine of_use ();ii_base_count = of_calc(1)\r\n"
                                          "ii_base_count = of_calc(1, 2)\r\nend subroutine\r\n");
    const std::string root =
        windowSource("w_root", "window", "event ue_refresh;integer li_x\r\nend event\r\n", "event ue_refresh ( )\r\n");
    // The three windows below w_root treat ue_refresh in the three possible ways: w_a has no
    // script for it, w_b calls the ancestor's script, and w_c replaces it without such a call.
    const std::string a = windowSource("w_a", "w_root", "");
    const std::string b = windowSource("w_b", "w_a", "event ue_refresh;call super::ue_refresh;\r\nend event\r\n");
    const std::string c = windowSource("w_c", "w_b", "event ue_refresh;integer li_y\r\nend event\r\n");
    const std::string main =
        windowSource("w_main", "window",
                     "type variables\r\nw_root iw_root\r\ninteger ii_unused\r\nend variables\r\n\r\n"
                     "forward prototypes\r\npublic function integer of_unused ()\r\nend prototypes\r\n\r\n"
                     "public function integer of_unused ();return 1\r\nend function\r\n\r\n"
                     "event open;n_leaf lnv_leaf\r\n"
                     "window lw_any\r\n"
                     "lnv_leaf = create n_leaf\r\n"
                     "lnv_leaf.of_calc(1)\r\n"
                     "lnv_leaf.event ue_notify()\r\n"
                     "lnv_leaf.TriggerEvent(\"ue_notify\")\r\n"
                     "lnv_leaf.PostEvent(\"ue_notify\")\r\n"
                     "open(w_c)\r\n"
                     "Open(lw_any, \"w_b\")\r\n"
                     "OpenWithParm(lw_any, \"of_calc\", \"w_a\")\r\n"
                     "f_util(gs_user) // n_leaf of_calc f_util\r\n"
                     "MessageBox(\"f_util\", \"n_leaf\")\r\n"
                     "iw_root.event ue_refresh()\r\n"
                     "lw_any.dynamic of_calc(1)\r\n"
                     "lnv_leaf.of_use()\r\n"
                     "lw_any.TriggerEvent(\"open\")\r\n"
                     "end event\r\n\r\n"
                     "type dw_1 from datawindow within w_main\r\nstring dataobject = \"d_list\"\r\nend type\r\n\r\n"
                     "event dw_1::clicked;this.DataObject = \"d_list\"\r\nend event\r\n",
                     "dw_1 dw_1\r\n");
    const std::string unusedWindow = windowSource("w_unused", "window", "");
    load({{"refapp.sra", app},
          {"n_base.sru", base},
          {"n_mid.sru", mid},
          {"n_leaf.sru", leaf},
          {"w_root.srw", root},
          {"w_a.srw", a},
          {"w_b.srw", b},
          {"w_c.srw", c},
          {"w_main.srw", main},
          {"w_unused.srw", unusedWindow},
          {"f_util.srf", testing::functionSource("f_util")},
          {"f_unused.srf", testing::functionSource("f_unused")},
          {"d_list.srd",
           "release 6;\r\ndatawindow()\r\n"
           "report(band=detail dataobject=\"d_nested\" x=\"5\" y=\"80\" height=\"100\" width=\"300\" name=dw_nested "
           ")\r\n"},
          {"d_nested.srd", "release 6;\r\ndatawindow()\r\n"},
          {"d_unused.srd", "release 6;\r\ndatawindow()\r\n"}});
  }

  // Hides the load() of the base class, which therefore has to be called by its qualified name.
  void load(const std::vector<std::pair<std::string, std::string>>& sources) {
    std::vector<testing::PblWriterEntry> entries;
    for (const auto& [file, text] : sources) entries.push_back(testing::sourceEntry(file, text));
    useApplication("refapp", {library("refs", entries)});
    LoadTest::load();
    // Any message means that the sources did not load as intended, which would make the later
    // expectations meaningless.
    ASSERT_EQ(host.messageLines(), std::vector<std::string>());
  }

  // "ENTRY\tLOCATOR\tLINE\tCOLUMN" of each reference to NAME [ITEM], as refs prints them.
  std::vector<std::string> refs(const std::string& name, const std::string& item = "") {
    // "no index" and "not found" are markers that no real hit can equal, so an empty result means
    // just one thing: the target exists and nothing refers to it.
    ReferenceIndex* index = referenceIndex(controller);
    if (!index) return {"no index"};
    ReferenceTarget target;
    if (findReferenceTarget(*index, name, item, target) != TargetLookup::Found) return {"not found"};
    std::vector<std::string> lines;
    // The line stays empty for a hit outside a script, as in "w_a\t\t\t22", where the locator is
    // empty too. A trailing "name" marks a hit that matches by name alone because the receiver's
    // type does not settle which member is meant.
    for (const ReferenceHit& hit : referenceHits(controller, *index, referencesTo(*index, target)))
      lines.push_back(hit.EntryName + "\t" + hit.Locator + "\t" + (hit.InScript ? std::to_string(hit.Line) : "") +
                      "\t" + std::to_string(hit.Column) + (hit.NameOnly ? "\tname" : ""));
    return lines;
  }
};

TEST_F(ReferenceIndexTest, ClassesAreFoundInEveryPlaceTheirNameStands) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(refs("n_leaf"), (Lines{"w_main\topen\t1\t1", "w_main\topen\t3\t19"}))
      << "a local declaration and a create; the comment and the string do not count";
  // The later use of iw_root in a script counts for the variable and its event, not again for the
  // class w_root.
  EXPECT_EQ(refs("w_root"), (Lines{"w_a\t\t\t22", "w_main\t\t\t1"})) << "inheritance and an instance variable's type";
  EXPECT_EQ(refs("w_c"), (Lines{"w_main\topen\t8\t6"}));
  EXPECT_EQ(refs("w_b"), (Lines{"w_c\t\t\t22", "w_main\topen\t9\t15"})) << "Open with a class string";
  // Before the name stand 13 characters of "OpenWithParm(", 8 of "lw_any, ", 9 of the quoted
  // "of_calc", 2 of the separator and the opening quote, 33 in all, so it starts at column 34.
  EXPECT_EQ(refs("w_a"), (Lines{"w_b\t\t\t22", "w_main\topen\t10\t34"})) << "OpenWithParm's third argument";
  EXPECT_EQ(refs("w_main"), (Lines{"refapp\topen\t1\t6"}));
  EXPECT_EQ(refs("f_util"), (Lines{"w_main\topen\t11\t1"})) << "a global function, not its namesakes";
  EXPECT_EQ(refs("gs_user"), (Lines{"w_main\topen\t11\t8"})) << "a global variable";
  EXPECT_EQ(refs("d_list"), (Lines{"w_main\tdw_1\t1\t22", "w_main\tdw_1.clicked\t1\t20"}))
      << "the DataObject of a control's declaration and of a script";
  // The locator is the report's own name and the column is 1, not the place of the name in the
  // DataWindow source.
  EXPECT_EQ(refs("d_nested"), (Lines{"d_list\tdw_nested\t\t1"})) << "a report nested in a DataWindow";
}

// A member is looked up from the class given, but its hits belong to the class that declares it.
// The dynamic call on lw_any, a plain window variable, can be tied to of_calc only by name and so
// carries the mark.
TEST_F(ReferenceIndexTest, MembersResolveThroughTheAncestryAndOverloads) {
  using Lines = std::vector<std::string>;
  // of_calc(1) from two generations down and through a variable of the descendant's type;
  // of_calc(1, 2) is the other overload; both overloads are the one item of_calc.
  EXPECT_EQ(refs("n_base", "of_calc"), (Lines{"n_base\tof_calc\t1\t8", "n_leaf\tof_use\t1\t17", "n_leaf\tof_use\t2\t17",
                                              "w_main\topen\t4\t10", "w_main\topen\t14\t16\tname"}));
  EXPECT_EQ(refs("n_leaf", "of_calc"), refs("n_base", "of_calc")) << "the member as the descendant inherits it";
  EXPECT_EQ(refs("n_leaf", "ii_base_count"),
            (Lines{"n_base\tue_notify\t1\t1", "n_leaf\tof_use\t1\t1", "n_leaf\tof_use\t2\t1"}));
  EXPECT_EQ(refs("n_base", "ue_notify"), (Lines{"w_main\topen\t5\t16", "w_main\topen\t6\t24", "w_main\topen\t7\t21"}))
      << "event calls and the event names of TriggerEvent and PostEvent";
  EXPECT_EQ(refs("w_root", "ue_refresh"), (Lines{"w_b\tue_refresh\t0\t13", "w_main\topen\t13\t15"}))
      << "the ancestor call and an event call through an instance variable";
  // An empty list, unlike the "not found" expected for no_such below: the function exists but has
  // no caller.
  EXPECT_EQ(refs("w_main", "of_unused"), Lines{});
  EXPECT_EQ(refs("w_main", "open"), Lines{"w_main\topen\t16\t22\tname"})
      << "TriggerEvent through a window variable may reach any window's open, not surely w_main's";
  EXPECT_EQ(refs("w_main", "no_such"), Lines{"not found"});
}

TEST_F(ReferenceIndexTest, OverridesListEveryDescendantWithWhatItDoes) {
  std::vector<OverrideRow> rows;
  ASSERT_EQ(findOverrides(controller, "w_root", "ue_refresh", rows), OverridesOutcome::Done);
  std::vector<std::string> lines;
  for (const OverrideRow& row : rows) lines.push_back(row.ClassName + " " + std::to_string(row.Depth) + " " + row.Kind);
  // The depth counts generations below the class asked about, and each kind describes the
  // descendant's own script, whatever the classes between do.
  EXPECT_EQ(lines, (std::vector<std::string>{"w_a 1 inherits", "w_b 2 extends", "w_c 3 overrides"}));

  ASSERT_EQ(findOverrides(controller, "w_a", "ue_refresh", rows), OverridesOutcome::Done);
  // Guards the calls of front() below, which are undefined on an empty vector.
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().ClassName, "w_root") << "an item w_a only inherits: the ancestor that scripts it";
  // Negative depths lie above the class asked about, here one generation up.
  EXPECT_EQ(rows.front().Depth, -1);
  EXPECT_EQ(rows.front().Kind, "scripts");

  ASSERT_EQ(findOverrides(controller, "n_base", "of_calc", rows), OverridesOutcome::Done);
  // n_mid and n_leaf, once each although of_calc has two overloads. The count also shows that the
  // rows of the query before are replaced, not added to.
  EXPECT_EQ(rows.size(), 2u);
  EXPECT_EQ(findOverrides(controller, "w_root", "no_such", rows), OverridesOutcome::NoItem);
  EXPECT_EQ(findOverrides(controller, "w_nowhere", "open", rows), OverridesOutcome::NoClass);
}

TEST_F(ReferenceIndexTest, UnusedCandidatesAreOneOfEachKindWithWhy) {
  ReferenceIndex* index = referenceIndex(controller);
  ASSERT_NE(index, nullptr);
  std::vector<std::string> lines;
  for (const UnusedCandidate& candidate : unusedCode(*index))
    lines.push_back(candidate.Kind + " " + candidate.Name + " " + candidate.Why);
  // Members are held to a stricter test than classes: a mere use of the same name is enough to
  // keep one off the list. d_nested is absent because d_list nests it, and the application object
  // is not listed although no class refers to it.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "datawindow d_unused no other class references or inherits it",
                       "window w_unused no other class references or inherits it",
                       "global function f_unused no other class calls it",
                       "function of_unused no call of it or of its name anywhere",
                       "instance variable ii_unused no use of it or of its name anywhere",
                   }));
}

TEST_F(ReferenceIndexTest, TheIndexIsBuiltOnceInTheOperationBracketAndGoesWithTheModel) {
  // Drops what loading reported, so that the progress text found below can only come from building
  // the index.
  host.statusHistory.clear();
  ReferenceIndex* first = referenceIndex(controller);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(controller.state.Busy);
  EXPECT_NE(std::find(host.statusHistory.begin(), host.statusHistory.end(), "Indexing... 100%"),
            host.statusHistory.end());
  EXPECT_EQ(host.statusHistory.back(), "Objects = 13") << "the status before comes back";
  // The same pointer again shows that the second request did not build a new index.
  EXPECT_EQ(referenceIndex(controller), first);
  // The index lives no longer than the model it describes, so first must not be used from here on.
  controller.discardObjectModel();
  EXPECT_EQ(controller.References, nullptr);
}

TEST_F(ReferenceIndexTest, CancelLeavesNoIndexAndABusyControllerRefuses) {
  // Requests the cancel from within the build, at the moment it lets the host handle events.
  host.onPump = [&] { controller.state.CancelRequested = true; };
  // Starts as Ready, so the Cancelled expected below must have been written by the call.
  IndexOutcome outcome = IndexOutcome::Ready;
  EXPECT_EQ(referenceIndex(controller, &outcome), nullptr);
  EXPECT_EQ(outcome, IndexOutcome::Cancelled);
  EXPECT_FALSE(controller.state.Busy);
  host.onPump = nullptr;
  // Set by hand to imitate another operation in progress. The refused call must overwrite the
  // Cancelled left in outcome.
  controller.state.Busy = true;
  EXPECT_EQ(referenceIndex(controller, &outcome), nullptr);
  EXPECT_EQ(outcome, IndexOutcome::Refused);
}

TEST_F(ReferenceIndexTest, APaneNodeNamesItsClassAndItemForTheQueries) {
  TpLibObject* main = object("w_main");
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(ResolveClassAncestry(controller, *main));
  struct Case {
    const TpRoot* entity;
    std::string className;
    std::string item;
  };
  TpControl* control = main->Controls.find("dw_1");
  // The table below looks up an event through this pointer, so it has to be checked first.
  ASSERT_NE(control, nullptr);
  // An event of a control gets the dotted item "dw_1.clicked", the same form as the locators of
  // hits. A global variable goes into the class name with no item, just as refs("gs_user") asks
  // for it. A null node gives two empty names, so a failed lookup in one of the other cases shows
  // up as a mismatch.
  const Case cases[] = {
      {main, "w_main", ""},
      {main->Events.find("open"), "w_main", "open"},
      {control, "w_main", "dw_1"},
      {control->Events.find("clicked"), "w_main", "dw_1.clicked"},
      {main->Variables.find("ii_unused"), "w_main", "ii_unused"},
      {controller.GlobalsObject->Variables.find("gs_user"), "gs_user", ""},
      {nullptr, "", ""},
  };
  for (const Case& c : cases) {
    const SelectionTarget target = selectionTarget(c.entity);
    EXPECT_EQ(target.ClassName, c.className);
    EXPECT_EQ(target.Item, c.item);
  }
  // What a node names is what refs finds.
  const SelectionTarget clicked = selectionTarget(control->Events.find("clicked"));
  // Empty and not "not found": the dotted item is understood, and no script triggers that event.
  EXPECT_EQ(refs(clicked.ClassName, clicked.Item), std::vector<std::string>{});
}

}  // namespace
}  // namespace tavimor
