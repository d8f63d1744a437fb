// The rows of the Variables pane: codes, depths, the settings that filter them and their order.

#include "browser/variables_contents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "class_family_fixture.h"

namespace tavimor::testing {
namespace {

std::vector<std::string> textsOf(const std::vector<VariableRow>& rows) {
  std::vector<std::string> texts;
  for (const VariableRow& row : rows) texts.push_back(row.text());
  return texts;
}

TEST(VariableCode, FollowsScopeAndAccess) {
  struct Case {
    const char* scope;
    const char* access;
    const char* code;
  };
  const Case cases[] = {
      {"instance", "(public)", "i"},        {"instance", "public", "i"},
      {"instance", "PUBLIC", "i"},          {"instance", "Private", "Pi"},
      {"instance", "private", "Pi"},        {"instance", "protected", "pi"},
      {"instance", "protectedwrite", "pi"}, {"instance", "(private)", "pi"},
      {"shared", "(private)", "s"},         {"shared", "public", "s"},
      {"global", "(public)", "g"},          {"global", "private", "g"},
  };
  ClassFamily family;
  TpLibObject& w = family.addClass("w_main", "window");
  int n = 0;
  for (const Case& c : cases) {
    TpVariable& v = family.addVariable(w, c.scope, c.access, "integer", "v" + std::to_string(n++));
    EXPECT_EQ(variableCode(v), c.code) << c.scope << " " << c.access;
  }
}

class VariableRows : public ::testing::Test {
 protected:
  VariableRows() {
    TpLibObject& base = family.addClass("w_base", "window");
    family.addVariable(base, "instance", "protected", "integer", "ii_count");
    family.addVariable(base, "shared", "(private)", "string", "ss_name");
    family.addVariable(*family.globals, "global", "(public)", "string", "gs_user");
    child = &family.addClass("w_child", "w_base");
    family.addVariable(*child, "instance", "(public)", "long", "ii_count");
    family.addVariable(*child, "instance", "private", "boolean", "IB_Flag");
  }

  std::vector<std::string> rows(TpLibObject* object) { return textsOf(variableRows(family.controller, object)); }

  ClassFamily family;
  TpLibObject* child = nullptr;
};

TEST_F(VariableRows, TheClassItsAncestorsAndTheGlobalsSortedByNameTheNearerClassFirst) {
  EXPECT_EQ(rows(child),
            (std::vector<std::string>{"[g] string\tgs_user/2", "[Pi] boolean\tIB_Flag/0", "[i] long\tii_count/0",
                                      "[pi] integer\tii_count/1", "[s] string\tss_name/1"}));
  const std::vector<VariableRow> found = variableRows(family.controller, child);
  EXPECT_EQ(found[2].Variable, child->Variables.find("ii_count"));
  EXPECT_EQ(found[2].LeftText, "[i] long");
  EXPECT_EQ(found[2].RightText, "ii_count");
}

TEST_F(VariableRows, SettingsAndTheCurrentClassDecideWhatIsExamined) {
  struct Case {
    const char* what;
    bool ancestors, globals;
    std::string current;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"ancestors off: the class alone, globals not examined",
       false,
       true,
       "w_child",
       {"[Pi] boolean\tIB_Flag/0", "[i] long\tii_count/0"}},
      {"globals off: no global rows",
       true,
       false,
       "w_child",
       {"[Pi] boolean\tIB_Flag/0", "[i] long\tii_count/0", "[pi] integer\tii_count/1", "[s] string\tss_name/1"}},
      {"the globals current: its own rows at depth 0", true, true, "globals", {"[g] string\tgs_user/0"}},
      {"the globals current, globals off: nothing", true, false, "globals", {}},
  };
  for (const Case& c : cases) {
    family.controller.settings.AncestorVariables = c.ancestors;
    family.controller.settings.ExportGlobals = c.globals;
    EXPECT_EQ(rows(findEntryObject(family.controller.Entries, c.current)), c.rows) << c.what;
  }
  EXPECT_TRUE(rows(nullptr).empty());
}

TEST_F(VariableRows, AGlobalVariableInAClassListFollowsTheGlobalsSetting) {
  family.addVariable(*child, "global", "(public)", "integer", "gi_own");
  family.controller.settings.AncestorVariables = false;
  EXPECT_EQ(rows(child).front(), "[g] integer\tgi_own/0");
  family.controller.settings.ExportGlobals = false;
  EXPECT_EQ(rows(child).size(), 2u);
}

TEST(VariableRowsOfChains, AnyDepthABrokenChainAndACycleKeepTheClassesFound) {
  ClassFamily family;
  // 60 generations: more than a fixed list of 51 examined classes would hold.
  std::string ancestor = "window";
  for (int i = 0; i < 60; ++i) {
    const std::string name = "w_" + std::to_string(i);
    family.addVariable(family.addClass(name, ancestor), "instance", "(public)", "integer", "ii_" + name);
    ancestor = name;
  }
  family.addVariable(*family.globals, "global", "(public)", "integer", "gi_any");
  const std::vector<VariableRow> rows =
      variableRows(family.controller, findEntryObject(family.controller.Entries, "w_59"));
  ASSERT_EQ(rows.size(), 61u);
  int deepest = 0;
  for (const VariableRow& row : rows) deepest = std::max(deepest, row.Depth);
  EXPECT_EQ(deepest, 60);
  EXPECT_EQ(rows.front().text(), "[g] integer\tgi_any/60");

  TpLibObject& orphan = family.addClass("w_orphan", "w_gone");
  family.addVariable(orphan, "instance", "(public)", "integer", "ii_own");
  EXPECT_EQ(textsOf(variableRows(family.controller, &orphan)),
            (std::vector<std::string>{"[g] integer\tgi_any/1", "[i] integer\tii_own/0"}));

  // Classes that are each other's ancestor (no valid library has them) are each examined once.
  TpLibObject& a = family.addClass("u_a", "u_b");
  family.addVariable(family.addClass("u_b", "u_a"), "instance", "(public)", "integer", "ii_b");
  family.addVariable(a, "instance", "(public)", "integer", "ii_a");
  EXPECT_EQ(textsOf(variableRows(family.controller, &a)),
            (std::vector<std::string>{"[g] integer\tgi_any/2", "[i] integer\tii_a/0", "[i] integer\tii_b/1"}));
}

}  // namespace
}  // namespace tavimor::testing
