// Completion of a class with what it inherits, over sources parsed by the real parser from
// PBL fixtures: controls and events merged from ancestor windows, controls that are
// instances of user-object classes, cancel in the middle, and at most one completion per load.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "browser/class_selection.h"
#include "browser/inheritance_resolution.h"
#include "browser/step_dispatcher.h"
#include "navigation_fixture.h"
#include "support/parser_fixture.h"

namespace tavimor::testing {
namespace {

using ::testing::ElementsAre;

const std::string kBase =
    entrySource("w_base", "window", {{"cb_ok", "commandbutton", {{"clicked", "close(parent)"}}}}, {{"open", "x = 1"}});

TEST_F(NavigationTest, AnInheritedButtonGetsTheKindItsScriptEarns) {
  struct Case {
    const char* what;
    std::vector<ControlSpec> childControls;
    ObjectKind clickedKind;
  } cases[] = {
      {"not redeclared", {}, kKindEventAncestor},
      {"extended", {{"cb_ok", "w_base`cb_ok", {{"clicked", "call super::clicked;x = 2"}}}}, kKindEventExtend},
      {"overridden", {{"cb_ok", "w_base`cb_ok", {{"clicked", "x = 3"}}}}, kKindEventOverride},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NavigationUiHost localHost;
    TController local(localHost);
    local.settings.OrcaName = kDefaultOrcaName;
    std::vector<PblWriterEntry> entries = {
        sourceEntry("demo.sra", applicationSource("demo")), sourceEntry("w_base.srw", kBase),
        sourceEntry("w_child.srw", entrySource("w_child", "w_base", c.childControls, {{"ue_own", "y = 1"}}))};
    const std::string path = writeFixture(dir, std::string("demo_") + c.what + ".pbl", entries, ansiLibrary());
    local.state.CurrentAppName = "demo";
    local.Libraries = {path, path};
    ASSERT_TRUE(bindLibraryAccess(local));
    LoadApplication(local);

    SelectClass(local, "w_child");
    EXPECT_TRUE(localHost.messages.empty()) << ::testing::PrintToString(localHost.messageLines());
    TpLibObject* base = findEntryObject(local.Entries, "w_base");
    TpLibObject* child = findEntryObject(local.Entries, "w_child");
    ASSERT_TRUE(base && child);
    EXPECT_TRUE(child->AncestryResolved);
    EXPECT_TRUE(base->AncestryResolved);

    ASSERT_THAT(testing::namesOf(child->Controls), ElementsAre("cb_ok"));
    TpControl* ok = child->Controls.at(0);
    TpControl* baseOk = base->Controls.find("cb_ok");
    EXPECT_EQ(ok->AncestorName, "w_base`cb_ok");
    EXPECT_TRUE(ok->Inherited);
    EXPECT_EQ(ok->AncestorLink, baseOk);
    EXPECT_EQ(ok->Kind, 4);  // commandbutton, the kind of the ancestor's button
    EXPECT_EQ(ok->Parent, child);
    ASSERT_THAT(testing::namesOf(ok->Events), ElementsAre("clicked"));
    TpEvent* clicked = ok->Events.at(0);
    EXPECT_EQ(clicked->Kind, c.clickedKind);
    EXPECT_EQ(clicked->AncestorOnly, c.clickedKind == kKindEventAncestor);
    EXPECT_TRUE(clicked->Inherited);
    EXPECT_EQ(clicked->AncestorLink, baseOk->Events.find("clicked"));
    EXPECT_EQ(clicked->Parent, ok);

    // The ancestor's own event comes as ancestor-only; the class's own event stays as parsed.
    ASSERT_THAT(testing::namesOf(child->Events), ElementsAre("open", "ue_own"));
    TpEvent* open = child->Events.find("open");
    EXPECT_EQ(open->Kind, kKindEventAncestor);
    EXPECT_TRUE(open->AncestorOnly);
    EXPECT_EQ(open->AncestorLink, base->Events.find("open"));
    TpEvent* own = child->Events.find("ue_own");
    EXPECT_EQ(own->Kind, kKindEventNew);
    EXPECT_FALSE(own->Inherited);
    EXPECT_EQ(own->AncestorLink, nullptr);
  }
}

TEST_F(NavigationTest, AControlOfAUserObjectClassTakesTheRootKindAndTheNearestEvents) {
  load(
      {{"u_base.sru", entrySource("u_base", "commandbutton", {}, {{"clicked", "a = 1"}, {"getfocus", "b = 1"}})},
       {"u_button.sru", entrySource("u_button", "u_base", {}, {{"clicked", "call super::clicked;c = 1"}})},
       {"w_main.srw", entrySource("w_main", "window",
                                  {{"cb_go", "u_button", {{"clicked", "call super::clicked;d = 1"}, {"ue_press", "e"}}},
                                   {"uo_1", "userobject", {}},
                                   {"cb_lost", "u_missing", {}}},
                                  {})}});
  SelectClass(controller, "w_main");
  EXPECT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
  TpLibObject* base = object("u_base");
  TpLibObject* button = object("u_button");
  TpLibObject* main = object("w_main");

  TpControl* go = main->Controls.find("cb_go");
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->Kind, 4);  // commandbutton, the built-in class at the root of u_button's chain
  EXPECT_TRUE(go->Inherited);
  EXPECT_EQ(go->AncestorLink, button);
  EXPECT_EQ(go->AncestorName, "u_button");
  ASSERT_THAT(testing::namesOf(go->Events), ElementsAre("clicked", "getfocus", "ue_press"));
  // Its own script is linked to the nearest class's event and keeps the parser's kind.
  TpEvent* clicked = go->Events.find("clicked");
  EXPECT_TRUE(clicked->Inherited);
  EXPECT_FALSE(clicked->AncestorOnly);
  EXPECT_EQ(clicked->Kind, kKindEventNew);
  EXPECT_EQ(clicked->AncestorLink, button->Events.find("clicked"));
  TpEvent* focus = go->Events.find("getfocus");
  EXPECT_TRUE(focus->AncestorOnly);
  EXPECT_EQ(focus->Kind, kKindEventAncestor);
  // u_button holds u_base's getfocus as its own ancestor-only copy, which is the nearest.
  ASSERT_EQ(focus->AncestorLink, button->Events.find("getfocus"));
  EXPECT_EQ(focus->AncestorLink->AncestorLink, base->Events.find("getfocus"));
  EXPECT_EQ(focus->Parent, go);
  EXPECT_FALSE(go->Events.find("ue_press")->Inherited);

  // The user-object classes were completed on the way, u_button with u_base's events.
  EXPECT_TRUE(button->AncestryResolved);
  EXPECT_TRUE(base->AncestryResolved);
  EXPECT_EQ(button->Events.find("clicked")->Kind, kKindEventExtend);
  EXPECT_EQ(button->Events.find("getfocus")->Kind, kKindEventAncestor);

  TpControl* uo = main->Controls.find("uo_1");
  EXPECT_EQ(uo->Kind, kKindUserobject);
  EXPECT_FALSE(uo->Inherited);
  TpControl* lost = main->Controls.find("cb_lost");
  EXPECT_EQ(lost->Kind, kKindUnknown);
  EXPECT_FALSE(lost->Inherited);
  EXPECT_EQ(lost->AncestorLink, nullptr);
}

// w_grand has open; w_parent extends it; w_child extends w_parent's.
const std::vector<std::pair<std::string, std::string>> kThreeGenerations = {
    {"w_grand.srw",
     entrySource("w_grand", "window", {{"cb_ok", "commandbutton", {{"clicked", "g"}}}}, {{"open", "a = 1"}})},
    {"w_parent.srw", entrySource("w_parent", "w_grand", {}, {{"open", "call super::open;b = 1"}})},
    {"w_child.srw", entrySource("w_child", "w_parent", {}, {{"open", "call super::open;c = 1"}})},
};

TEST_F(NavigationTest, EachClassIsCompletedOnceAndASecondSelectionDoesNoWork) {
  load(kThreeGenerations);
  SelectClass(controller, "w_child");
  TpLibObject* parent = object("w_parent");
  TpLibObject* child = object("w_child");
  EXPECT_TRUE(parent->AncestryResolved);
  EXPECT_EQ(child->Controls.find("cb_ok")->AncestorName, "w_parent`cb_ok");
  EXPECT_EQ(child->Controls.find("cb_ok")->AncestorLink, parent->Controls.find("cb_ok"));
  EXPECT_EQ(parent->Controls.find("cb_ok")->AncestorName, "w_grand`cb_ok");

  const int pumps = host.pumps;
  const size_t hints = host.hints.size();
  SelectClass(controller, "w_child");
  SelectClass(controller, "W_PARENT");
  EXPECT_EQ(host.pumps, pumps);  // nothing read, no operation run
  EXPECT_EQ(host.hints.size(), hints);
  EXPECT_THAT(testing::namesOf(parent->Events), ElementsAre("open"));
  EXPECT_THAT(testing::namesOf(parent->Controls), ElementsAre("cb_ok"));
  EXPECT_THAT(testing::namesOf(child->Controls.find("cb_ok")->Events), ElementsAre("clicked"));
  EXPECT_EQ(parent->Events.find("open")->Kind, kKindEventExtend);
  EXPECT_EQ(controller.state.CurrentClass, parent);
  EXPECT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
}

TEST_F(NavigationTest, CancelDuringCompletionKeepsWhatWasMarkedAndTheNextSelectionFinishesIt) {
  load(kThreeGenerations);
  TpLibObject* grand = object("w_grand");
  TpLibObject* parent = object("w_parent");
  TpLibObject* child = object("w_child");
  // Cancel once, when w_grand is done, while w_parent is being read.
  bool cancelled = false;
  host.onPump = [&] {
    if (!cancelled && grand->AncestryResolved && controller.state.Busy)
      cancelled = controller.state.CancelRequested = true;
  };
  SelectClass(controller, "w_child");
  host.onPump = nullptr;

  ASSERT_FALSE(host.hints.empty());
  EXPECT_EQ(host.hints.back(), "Operation Cancelled");
  EXPECT_FALSE(controller.state.Busy);
  EXPECT_FALSE(controller.state.CancelRequested);
  EXPECT_FALSE(host.commandEnabled["Cancel1"]);
  EXPECT_TRUE(grand->AncestryResolved);
  EXPECT_FALSE(parent->AncestryResolved);
  EXPECT_FALSE(child->AncestryResolved);
  // The class asked for is still read, as a request of its own, and shown with its own items.
  EXPECT_TRUE(child->Parsed);
  EXPECT_THAT(testing::namesOf(child->Events), ElementsAre("open"));
  EXPECT_EQ(controller.state.CurrentClass, child);
  EXPECT_THAT(host.panes.hierarchy.shown, ElementsAre(child));

  SelectClass(controller, "w_child");
  EXPECT_TRUE(child->AncestryResolved);
  EXPECT_TRUE(parent->AncestryResolved);
  EXPECT_THAT(testing::namesOf(parent->Events), ElementsAre("open"));
  EXPECT_EQ(parent->Events.find("open")->AncestorLink, grand->Events.find("open"));
  EXPECT_EQ(parent->Events.find("open")->Kind, kKindEventExtend);
  EXPECT_EQ(child->Events.find("open")->AncestorLink, parent->Events.find("open"));
  EXPECT_EQ(child->Events.find("open")->Kind, kKindEventExtend);
  EXPECT_THAT(testing::namesOf(child->Controls), ElementsAre("cb_ok"));
  EXPECT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
}

TEST_F(NavigationTest, ACompletionCancelledByClosingTheMainWindowReadsNothingMore) {
  load(kThreeGenerations);
  TpLibObject* grand = object("w_grand");
  host.onPump = [&] {
    if (grand->AncestryResolved && controller.state.Busy && !controller.state.ClosePending) {
      controller.state.ClosePending = true;
      controller.state.CancelRequested = true;
    }
  };
  SelectClass(controller, "w_child");
  host.onPump = nullptr;
  EXPECT_FALSE(object("w_child")->Parsed);
  EXPECT_EQ(host.postedSteps.back(), kStepCloseMainWindow);
  EXPECT_FALSE(controller.state.Busy);
}

TEST_F(NavigationTest, CompletionOfAClassInsideAnotherOperationLeavesThatOperationRunning) {
  load(kThreeGenerations);
  controller.state.Busy = true;
  const size_t hints = host.hints.size();
  EXPECT_TRUE(ResolveClassAncestry(controller, *object("w_child")));
  EXPECT_TRUE(controller.state.Busy);
  EXPECT_EQ(host.hints.size(), hints);
  EXPECT_TRUE(object("w_child")->AncestryResolved);
}

}  // namespace
}  // namespace tavimor::testing
