#include "browser/search_hit_kind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/application_load.h"
#include "browser/class_selection.h"
#include "navigation_fixture.h"

namespace tavimor::testing {
namespace {

class SearchHitKindTest : public NavigationTest {
 protected:
  void SetUp() override {
    load({{"u_dw.sru", entrySource("u_dw", "datawindow", {}, {})},
          {"w_base.srw", entrySource("w_base", "window",
                                     {{"cb_ok", "commandbutton", {{"clicked", "y = 1"}}}, {"dw_list", "u_dw", {}}},
                                     {{"open", "x = 1"}, {"close", "x = 2"}})},
          {"w_desc.srw",
           entrySource("w_desc", "w_base", {{"cb_ok", "w_base`cb_ok", {{"clicked", "call super::clicked;"}}}},
                       {{"open", "q = 1"}, {"close", "call super::close;"}, {"ue_new", "q = 3"}})}});
  }
};

using K = SourceItemKind;

// The kinds the model gives as it learns more: nothing parsed, the ancestor parsed, then the
// descendant selected (parsed and its ancestry resolved).
struct Case {
  std::string entry;
  K item;
  std::string control;
  std::string name;
  std::string controlType;  // as the source declares the control
  ObjectKind unparsed;
  ObjectKind ancestorParsed;
  ObjectKind selected;
};

TEST_F(SearchHitKindTest, TheKindIsTheModelsWhenItKnowsItAndACheapGuessBefore) {
  const Case cases[] = {
      {"w_desc", K::Class, "", "", "", kKindWindow, kKindWindow, kKindWindow},
      {"u_dw", K::Class, "", "", "", kKindUserobject, kKindUserobject, kKindUserobject},
      // A control of a system type, and of a class resolved through the entries' ancestors.
      {"w_base", K::Control, "cb_ok", "", "commandbutton", 4, 4, 4},
      {"w_base", K::Control, "dw_list", "", "u_dw", kKindDatawindow, kKindDatawindow, kKindDatawindow},
      // An inherited control is known once the ancestor that declares it is parsed.
      {"w_desc", K::Control, "cb_ok", "", "w_base`cb_ok", kKindUnknown, 4, 4},
      // Events tell new, extended or overridden once the class's ancestry is resolved.
      {"w_desc", K::Event, "", "open", "", kKindEventNew, kKindEventNew, kKindEventOverride},
      {"w_desc", K::Event, "", "close", "", kKindEventNew, kKindEventNew, kKindEventExtend},
      {"w_desc", K::Event, "", "ue_new", "", kKindEventNew, kKindEventNew, kKindEventNew},
      {"w_desc", K::Event, "cb_ok", "clicked", "", kKindEventNew, kKindEventNew, kKindEventExtend},
      {"w_desc", K::Function, "", "of_x", "", kKindFunction, kKindFunction, kKindFunction},
      {"w_desc", K::Structure, "", "s_x", "", kKindStructure, kKindStructure, kKindStructure},
      {"w_desc", K::Variables, "", "", "", kKindVariable, kKindVariable, kKindVariable},
  };
  auto expectKinds = [&](ObjectKind Case::*expected, const char* stage) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(stage) + ": " + c.entry + " " + c.control + "." + c.name);
      SearchHit hit;
      hit.EntryName = c.entry;
      hit.ItemKind = c.item;
      hit.ControlName = c.control;
      hit.ItemName = c.name;
      hit.ControlType = c.controlType;
      EXPECT_EQ(int{searchHitKind(controller, hit)}, int{c.*expected});
    }
  };
  auto stages = [&] {
    return std::vector<int>{searchHitKindStage(controller, "w_base"), searchHitKindStage(controller, "w_desc"),
                            searchHitKindStage(controller, "no_such_class")};
  };
  expectKinds(&Case::unparsed, "unparsed");
  EXPECT_EQ(stages(), (std::vector<int>{0, 0, 0}));  // deciding a kind parses nothing
  EnsureParsed(controller, *object("w_base"));
  expectKinds(&Case::ancestorParsed, "ancestor parsed");
  EXPECT_EQ(stages(), (std::vector<int>{1, 0, 0}));
  SelectClass(controller, "w_desc");
  expectKinds(&Case::selected, "selected");
  EXPECT_EQ(stages(), (std::vector<int>{2, 2, 0}));
}

TEST_F(SearchHitKindTest, AControlHitCarriesItsDeclaredType) {
  std::vector<SearchHit> hits;
  ASSERT_EQ(SearchApplication(controller, "within", {}, hits), SearchOutcome::Completed);
  std::vector<std::string> controls;
  for (const SearchHit& hit : hits)
    if (hit.ItemKind == K::Control) controls.push_back(hit.EntryName + "." + hit.ControlName + ":" + hit.ControlType);
  EXPECT_EQ(controls, (std::vector<std::string>{"w_base.cb_ok:commandbutton", "w_base.dw_list:u_dw",
                                                "w_desc.cb_ok:w_base`cb_ok"}));
}

}  // namespace
}  // namespace tavimor::testing
