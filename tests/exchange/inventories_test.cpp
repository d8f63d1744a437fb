// Inventories over a small application: a row of each kind, the kinds of script, external
// declarations global and local, controls own and inherited, and CSV quoting.

#include "exchange/inventories.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orca/orca_api.h"

namespace tavimor {
namespace {

// Runs each kind of inventory over one small application held in memory and compares the rows with
// the expected ones, then checks how a table is written as CSV. The helper here builds an object
// from name, type, source and comment. All the inventory tests share kApplication, and rows follow
// the order of its objects, so a script or control added there changes the expected rows of
// several tests.
ObjectSource object(const std::string& name, std::int32_t type, const std::string& text,
                    const std::string& comment = {}) {
  return {SourceEntry{"/app.pbl", name, type, comment, 0}, text};
}

// w_child inherits from w_base and is built to show each relation: its open calls the ancestor's
// script, its close replaces it, cb_ok is inherited without a script of its own and cb_more is
// new. The declaration in app is spread over two lines with tabs and a continuation sign on
// purpose.
const std::vector<ObjectSource> kApplication = {
    object("app", PBORCA_APPLICATION,
           "forward\r\nglobal type app from application\r\nend type\r\nend forward\r\n\r\n"
           "global type app from application\r\nend type\r\nglobal app app\r\n\r\n"
           "type prototypes\r\n\tFunction double\t  fn_calc(string\tas_expr) &\r\n"
           "\t\t\t  Library \"calc.dll\" Alias for \"fn_calcA\"\r\nend prototypes\r\n\r\n"
           "event open;open(w_child)\r\nend event\r\n"),
    object("w_base", PBORCA_WINDOW,
           "forward\r\nglobal type w_base from window\r\nend type\r\ntype cb_ok from commandbutton within w_base\r\n"
           "end type\r\nend forward\r\n\r\n"
           "global type w_base from window\r\nend type\r\nglobal w_base w_base\r\n\r\n"
           "type prototypes\r\nsubroutine Sleep (ulong ms) library \"kernel32.dll\"\r\nend prototypes\r\n\r\n"
           "event open;// base\r\nii = 1\r\nend event\r\n\r\n"
           "event close;ii = 0\r\nend event\r\n\r\n"
           "type cb_ok from commandbutton within w_base\r\nend type\r\n\r\n"
           "event clicked;close(parent)\r\nend event\r\n",
           "Base, \"the\" one\r\nsecond line"),
    object("w_child", PBORCA_WINDOW,
           "forward\r\nglobal type w_child from w_base\r\nend type\r\ntype cb_ok from w_base`cb_ok within w_child\r\n"
           "end type\r\ntype cb_more from commandbutton within w_child\r\nend type\r\nend forward\r\n\r\n"
           "global type w_child from w_base\r\nend type\r\nglobal w_child w_child\r\n\r\n"
           "event open;call super::open;ii = 2\r\nend event\r\n\r\n"
           "event close;ii = 3\r\nii = 4\r\nend event\r\n\r\n"
           "type cb_ok from w_base`cb_ok within w_child\r\nend type\r\n\r\n"
           "type cb_more from commandbutton within w_child\r\nend type\r\n\r\n"
           "event clicked;beep(1)\r\nend event\r\n"),
};

TEST(Inventories, ObjectsWithAncestorDepthAndScriptCounts) {
  const InventoryTable table = inventory(InventoryKind::Objects, kApplication);
  ASSERT_EQ(table.Rows.size(), 3u);
  // Picks name, type, ancestor, depth, number of scripts and number of script lines. Depth counts
  // ancestors within the application, so w_base from window is 0 and w_child is 1. The lines of
  // w_base are 2 for open, 1 for close and 1 for clicked, which makes 4.
  auto columns = [&](std::size_t row) {
    const std::vector<std::string>& r = table.Rows[row];
    return std::vector<std::string>{r[0], r[1], r[3], r[4], r[8], r[9]};
  };
  EXPECT_EQ(columns(0), (std::vector<std::string>{"app", "application", "application", "0", "1", "1"}));
  EXPECT_EQ(columns(1), (std::vector<std::string>{"w_base", "window", "window", "0", "3", "4"}));
  EXPECT_EQ(columns(2), (std::vector<std::string>{"w_child", "window", "w_base", "1", "3", "4"}));
}

// A script with no counterpart in the ancestor is own. With one, it is extended if it calls super
// and overridden if not. The number is the count of body lines and the last column the first of
// them, even when that is a comment, as in the open event of w_base.
TEST(Inventories, ScriptsAreOwnExtendedOrOverridden) {
  const InventoryTable table = inventory(InventoryKind::Scripts, kApplication);
  std::vector<std::string> rows;
  for (const auto& r : table.Rows) rows.push_back(r[0] + " " + r[1] + " " + r[2] + " " + r[3] + " " + r[4]);
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "app open own 1 open(w_child)",
                      "w_base open own 2 // base",
                      "w_base close own 1 ii = 0",
                      "w_base cb_ok.clicked own 1 close(parent)",
                      "w_child open extended 1 call super::open;ii = 2",
                      "w_child close overridden 2 ii = 3",
                      "w_child cb_more.clicked own 1 beep(1)",
                  }));
}

// Declarations of the application object are listed under "global", those of another object under
// its name. The declaration text comes out on one line: runs of tabs and blanks become one blank
// and the continuation sign is gone. A declaration without an alias has an empty alias column.
TEST(Inventories, ExternalDeclarationsGlobalAndLocal) {
  const InventoryTable table = inventory(InventoryKind::Externals, kApplication);
  ASSERT_EQ(table.Rows.size(), 2u);
  EXPECT_EQ(table.Rows[0], (std::vector<std::string>{
                               "global", "fn_calc", "calc.dll", "fn_calcA",
                               "Function double fn_calc(string as_expr) Library \"calc.dll\" Alias for \"fn_calcA\""}));
  EXPECT_EQ(table.Rows[1], (std::vector<std::string>{"w_base", "Sleep", "kernel32.dll", "",
                                                     "subroutine Sleep (ulong ms) library \"kernel32.dll\""}));
}

// The inherited cb_ok ends in a blank because its event column is empty: the clicked script
// belongs to w_base and is listed there only.
TEST(Inventories, ControlsOwnAndInheritedWithTheirEventScripts) {
  const InventoryTable table = inventory(InventoryKind::Controls, kApplication);
  std::vector<std::string> rows;
  for (const auto& r : table.Rows) rows.push_back(r[0] + " " + r[1] + " " + r[2] + " " + r[3] + " " + r[4]);
  EXPECT_EQ(rows,
            (std::vector<std::string>{"w_base cb_ok commandbutton own clicked", "w_child cb_ok w_base`cb_ok inherited ",
                                      "w_child cb_more commandbutton own clicked"}));
}

// A field is quoted only when it needs to be, and quotes inside it are doubled. The line break
// within the comment stays as it is, while an empty field is written as nothing between the
// separators.
TEST(Inventories, CsvQuotesFieldsWithSeparatorsQuotesAndLineBreaks) {
  const InventoryTable table{{"name", "comment"}, {{"w_base", "Base, \"the\" one\r\nsecond line"}, {"plain", ""}}};
  EXPECT_EQ(csvText(table), "name,comment\r\nw_base,\"Base, \"\"the\"\" one\r\nsecond line\"\r\nplain,\r\n");
  // The objects list carries the comment as it is.
  EXPECT_EQ(inventory(InventoryKind::Objects, kApplication).Rows[1][5], "Base, \"the\" one\r\nsecond line");
}

}  // namespace
}  // namespace tavimor
