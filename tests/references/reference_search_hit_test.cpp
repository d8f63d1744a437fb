// A reference hit turned into a search hit: the item of its locator told from what its
// class declares, so the References window shows its kind and opens it as a search hit.

#include "references/reference_search_hit.h"

#include <gtest/gtest.h>

#include "references/reference_index.h"

namespace tavimor {
namespace {

TEST(ReferenceSearchHit, TheLocatorGivesTheItemByWhatTheClassDeclares) {
  ReferenceIndex index;
  IndexedClass main;
  main.Name = "w_main";
  main.Functions["of_total"] = {};
  main.Controls["cb_ok"] = "commandbutton";
  index.addClass(std::move(main));
  struct Case {
    const char* entry;
    const char* locator;
    SourceItemKind kind;
    const char* control;
    const char* item;
  };
  const Case cases[] = {
      {"w_main", "", SourceItemKind::Class, "", ""},
      {"w_main", "cb_ok.clicked", SourceItemKind::Event, "cb_ok", "clicked"},
      {"w_main", "OF_Total", SourceItemKind::Function, "", "OF_Total"},
      {"w_main", "cb_ok", SourceItemKind::Control, "cb_ok", ""},
      {"w_main", "open", SourceItemKind::Event, "", "open"},
      {"w_gone", "of_total", SourceItemKind::Event, "", "of_total"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locator);
    ReferenceHit hit;
    hit.EntryName = c.entry;
    hit.EntryType = 5;
    hit.Locator = c.locator;
    hit.InScript = true;
    hit.Line = 3;
    hit.Column = 7;
    hit.Length = 8;
    hit.SourceLine = 21;
    hit.Text = "\tii = of_total()";
    const SearchHit search = referenceSearchHit(index, hit);
    EXPECT_EQ(search.ItemKind, c.kind);
    EXPECT_EQ(search.ControlName, c.control);
    EXPECT_EQ(search.ItemName, c.item);
    EXPECT_EQ(search.EntryName, c.entry);
    EXPECT_EQ(search.EntryType, 5);
    EXPECT_TRUE(search.InScript);
    EXPECT_EQ(search.Line, 3);
    EXPECT_EQ(search.Column, 7);
    EXPECT_EQ(search.MatchLength, 8);
    EXPECT_EQ(search.SourceLine, 21);
    EXPECT_EQ(search.Text, hit.Text);
  }
}

}  // namespace
}  // namespace tavimor
