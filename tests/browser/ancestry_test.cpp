// The ancestor chain of a class by name, over sorted entries.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/application_load.h"
#include "browser/controller.h"
#include "browser/entry_lookup.h"
#include "model/object_manager.h"

namespace tavimor {
namespace {

class AncestryTest : public ::testing::Test {
 protected:
  AncestryTest() {
    add("w_base", "window");
    add("w_main", "w_base");
    add("w_orphan", "w_gone");  // its ancestor's library is not on the list
    add("u_a", "u_b");          // an ancestor cycle
    add("u_b", "u_a");
    add("globals", "globals");
    // A chain of 40 classes, longer than a fixed chain of 33 would hold.
    for (int i = 0; i < 40; ++i) add("c" + std::to_string(i), i == 39 ? "menu" : "c" + std::to_string(i + 1));
    sortEntries(entries);
  }

  void add(const std::string& name, const std::string& ancestor) {
    TpLibObject* o = objects.NewLibObject();
    o->Name = name;
    o->AncestorName = ancestor;
    entries.push_back({name, nullptr, o});
  }

  std::vector<std::string> names(const std::vector<TpLibObject*>& chain) {
    std::vector<std::string> out;
    for (TpLibObject* o : chain) out.push_back(o->Name);
    return out;
  }

  TObjectManager objects;
  std::vector<EntryRef> entries;
};

TEST_F(AncestryTest, WalksToTheBuiltInRootOrReportsWhereTheChainBreaks) {
  struct Case {
    const char* name;
    int result;
    ObjectKind kind;
    std::vector<std::string> chain;
  };
  const Case cases[] = {
      {"W_Main", 1, kKindWindow, {"w_main", "w_base"}},  // letter case does not matter for entries
      {"window", 1, kKindWindow, {}},
      {"globals", 1, kKindGlobals, {}},
      {"w_orphan", -1, kKindUnknown, {"w_orphan"}},
      {"w_nothing", -1, kKindUnknown, {}},
      {"u_a", -1, kKindUnknown, {"u_a", "u_b"}},  // the cycle ends the walk as a broken chain
  };
  for (const Case& c : cases) {
    ObjectKind kind = 99;
    std::vector<TpLibObject*> chain = {nullptr};  // replaced, not appended to
    EXPECT_EQ(ResolveAncestry(entries, c.name, kind, chain), c.result) << c.name;
    EXPECT_EQ(kind, c.kind) << c.name;
    EXPECT_EQ(names(chain), c.chain) << c.name;
  }
}

TEST_F(AncestryTest, AChainHasNoFixedLength) {
  ObjectKind kind = 0;
  std::vector<TpLibObject*> chain;
  EXPECT_EQ(ResolveAncestry(entries, "c0", kind, chain), 1);
  EXPECT_EQ(kind, kKindMenu);
  ASSERT_EQ(chain.size(), 40u);
  EXPECT_EQ(std::string(chain.front()->Name), "c0");
  EXPECT_EQ(std::string(chain.back()->Name), "c39");
}

TEST_F(AncestryTest, SortedEntriesAreFoundWithoutRegardToLetterCase) {
  for (size_t i = 1; i < entries.size(); ++i) EXPECT_LE(compareNames(entries[i - 1].Name, entries[i].Name), 0);
  EXPECT_EQ(findEntryObject(entries, "C17"), entries[findEntry(entries, "c17") - entries.data()].Object);
  EXPECT_NE(findEntry(entries, "W_BASE"), nullptr);
  EXPECT_EQ(findEntry(entries, "w_bas"), nullptr);
  EXPECT_EQ(findEntry(entries, "zzz"), nullptr);
}

}  // namespace
}  // namespace tavimor
