#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "browser/controller.h"
#include "hierarchy/hierarchy_analyser.h"
#include "model/kind_table.h"
#include "model/object_manager.h"
#include "platform/text/names.h"

namespace tavimor {
namespace {

// A loaded application in miniature: entries with their ancestors, in the sorted order the
// load pipeline hands to the analyser.
class Hierarchy : public ::testing::Test {
 protected:
  TpLibObject* add(const std::string& name, const std::string& ancestor) {
    TpLibObject* entry = manager_.NewLibObject();
    entry->Name = name;
    entry->AncestorName = ancestor;
    entries_.push_back(EntryRef{name, nullptr, entry});
    return entry;
  }

  void load(std::vector<std::pair<std::string, std::string>> classes) {
    for (const auto& [name, ancestor] : classes) add(name, ancestor);
  }

  std::string build() {
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const EntryRef& a, const EntryRef& b) { return compareNames(a.Name, b.Name) < 0; });
    return analyser_.BuildHierarchyText(entries_);
  }

  TpLibObject* entry(const std::string& name) {
    for (const EntryRef& ref : entries_)
      if (ref.Name == name) return ref.Object;
    return nullptr;
  }

  TObjectManager manager_;
  std::vector<EntryRef> entries_;
  TcAnalyser analyser_;
};

TEST_F(Hierarchy, IndentsEachClassUnderItsAncestor) {
  load({{"w_main", "w_base"}, {"w_base", "window"}});
  EXPECT_EQ(build(), "window\r\n\tw_base\r\n\t\tw_main\r\n");

  TpLibObject* base = entry("w_base");
  TpLibObject* main = entry("w_main");
  EXPECT_EQ(main->AncestorLink, base);
  EXPECT_TRUE(main->Inherited);
  EXPECT_EQ(base->AncestorLink, nullptr);
  EXPECT_FALSE(base->Inherited);
  ASSERT_EQ(base->Descendants.size(), 1u);
  EXPECT_EQ(base->Descendants.at(0), main);
  EXPECT_TRUE(main->Descendants.empty());
}

TEST_F(Hierarchy, OrdersRootsClassesAndDescendantsByName) {
  load({
      {"globals", "globals"},
      {"w_zeta", "window"},
      {"m_main", "menu"},
      {"W_Alpha", "window"},
      {"u_tab", "userobject"},
      {"openpay", "application"},
      {"w_alpha_z", "w_alpha"},  // ancestor named in another letter case
      {"w_alpha_1", "w_alpha"},
      {"w_alpha_a", "w_alpha"},
      {"ds_orders", "datastore"},  // a built-in class no other entry uses
  });
  EXPECT_EQ(build(),
            "application\r\n\topenpay\r\n"
            "datastore\r\n\tds_orders\r\n"
            "globals\r\n\tglobals\r\n"
            "menu\r\n\tm_main\r\n"
            "userobject\r\n\tu_tab\r\n"
            "window\r\n\tW_Alpha\r\n\t\tw_alpha_1\r\n\t\tw_alpha_a\r\n\t\tw_alpha_z\r\n\tw_zeta\r\n");
  EXPECT_EQ(entry("w_alpha_1")->AncestorLink, entry("W_Alpha"));
}

TEST_F(Hierarchy, AnAncestorNeitherBuiltInNorLoadedBecomesARootOfItsOwn) {
  load({
      {"w_base", "window"},
      {"w_orphan", "w_missing"},        // its library is not on the list
      {"w_orphan_child", "w_orphan"},   // reached through the new root
      {"u_other", "W_Missing"},         // one root for both letter cases, named by the first
      {"u_calendar", "monthcalendar"},  // a built-in class of a later PowerBuilder
      {"f_calc", "function_object"},    // global functions stay out
      {"w_blank", ""},
  });
  EXPECT_EQ(build(),
            "monthcalendar\r\n\tu_calendar\r\n"
            "W_Missing\r\n\tu_other\r\n\tw_orphan\r\n\t\tw_orphan_child\r\n"
            "window\r\n\tw_base\r\n");
  EXPECT_EQ(entry("w_orphan")->AncestorLink, nullptr);
  EXPECT_FALSE(entry("w_orphan")->Inherited);
  EXPECT_EQ(entry("f_calc")->AncestorLink, nullptr);
  EXPECT_EQ(entry("w_orphan_child")->AncestorLink, entry("w_orphan"));
}

TEST_F(Hierarchy, EveryLaterBuiltInClassIsARoot) {
  std::string expected;
  for (const LaterBuiltInClass& later : laterBuiltInClasses()) {
    const std::string keyword(later.keyword);
    add("c_" + keyword, keyword);
    expected += keyword + "\r\n\tc_" + keyword + "\r\n";
  }
  EXPECT_EQ(build(), expected);
}

TEST_F(Hierarchy, AncestorCyclesAreLinkedButNeverWalked) {
  load({
      {"w_a", "w_b"},
      {"w_b", "w_a"},
      {"w_self", "w_self"},
      {"w_c", "w_d"},
      {"w_d", "w_e"},
      {"w_e", "w_c"},
      {"w_ok", "window"},
  });
  EXPECT_EQ(build(), "window\r\n\tw_ok\r\n");
  EXPECT_EQ(entry("w_a")->AncestorLink, entry("w_b"));
  EXPECT_EQ(entry("w_b")->AncestorLink, entry("w_a"));
  EXPECT_EQ(entry("w_self")->AncestorLink, entry("w_self"));
  EXPECT_EQ(entry("w_c")->Descendants.at(0), entry("w_e"));

  // Even a walk started inside a cycle ends, writing each member once.
  std::string text;
  analyser_.AppendDescendants(text, *entry("w_c"), 3);
  EXPECT_EQ(text, "\t\t\tw_e\r\n\t\t\t\tw_d\r\n");
}

TEST_F(Hierarchy, BuildingAgainGivesTheSameTextAndLinks) {
  load({{"w_base", "window"}, {"w_main", "w_base"}});
  const std::string first = build();
  EXPECT_EQ(build(), first);
  EXPECT_EQ(entry("w_base")->Descendants.size(), 1u);
}

TEST_F(Hierarchy, DeepAndWideHierarchiesAreWrittenInFull) {
  // Text well over 64000 bytes and indented far more than 255 tabs, kept whole.
  constexpr int kDepth = 3000;
  add("c_0", "nonvisualobject");
  for (int i = 1; i < kDepth; ++i) add("c_" + std::to_string(i), "c_" + std::to_string(i - 1));
  for (int i = 0; i < 5000; ++i) add("w_" + std::to_string(i), "window");

  const std::string text = build();
  EXPECT_GT(text.size(), 64000u);
  const std::string deepest = std::string(kDepth, '\t') + "c_" + std::to_string(kDepth - 1) + "\r\n";
  EXPECT_NE(text.find("\r\n" + deepest), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kDepth + 5000 + 2);
}

TEST_F(Hierarchy, AppendDescendantsWritesTheSubtreeAtTheGivenDepth) {
  load({{"u_base", "userobject"}, {"u_b", "u_base"}, {"u_a", "u_base"}, {"u_a1", "u_a"}});
  build();
  std::string text = "keep\r\n";
  analyser_.AppendDescendants(text, *entry("u_base"), 2);
  EXPECT_EQ(text, "keep\r\n\t\tu_a\r\n\t\t\tu_a1\r\n\t\tu_b\r\n");
}

TEST_F(Hierarchy, SkipsReferencesWithoutAnObject) {
  load({{"w_base", "window"}});
  entries_.push_back(EntryRef{"w_pending", nullptr, nullptr});
  EXPECT_EQ(build(), "window\r\n\tw_base\r\n");
}

}  // namespace
}  // namespace tavimor
