// The SQL of the painter's PBSELECT form: the parts the painter writes and how they combine.

#include "datawindow/pbselect_sql.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace tavimor {
namespace {

using ::testing::ElementsAre;

// Feeds PBSELECT texts to renderPbSelect and compares the SQL it returns character for character,
// line breaks and indents included. A table pairs each form with its expected SQL and one test
// walks it; the other tests look at the list of tables, at how the form is recognised and at the
// error for unfinished input. The table-list test picks its form from the same table by position,
// so the order of the cases matters.
struct SqlCase {
  const char* what;
  std::string form;
  std::string sql;
};

// OUTER1 names the left column and gives *=, OUTER2 the right one and gives =*. Once a join stands
// before them, the WHERE rows are wrapped in one more pair of parentheses, because their "or"
// would otherwise bind looser than the "and" after the join. Parentheses inside EXP1 and EXP2 are
// part of the operand text and are carried over.
const SqlCase kCases[] = {
    {"distinct, an aliased table and a computed column",
     R"dw(PBSELECT( VERSION(400) DISTINCT() TABLE(NAME="employee" ALIAS="e" ) COLUMN(NAME="e.emp_id") COMPUTE(NAME="0 as checked")) )dw",
     "SELECT DISTINCT e.emp_id,\n       0 as checked\nFROM employee e"},
    {"an outer join of the left table, conditions with parentheses and IS NULL",
     R"dw(PBSELECT( VERSION(400) TABLE(NAME="a" ) TABLE(NAME="b" ) COLUMN(NAME="a.x") JOIN (LEFT="a.k" OP ="=" RIGHT="b.k" OUTER1 ="a.k" ) WHERE( EXP1 ="( a.x" OP ="is not" EXP2 ="NULL )" LOGIC ="or" ) WHERE( EXP1 ="a.y" OP ="not like" EXP2 ="'%z'" ) ) )dw",
     "SELECT a.x\nFROM a,\n     b\nWHERE ( a.k *= b.k )\n  and ( ( a.x is not NULL ) or a.y not like '%z' )"},
    {"an outer join keeping the right table",
     R"dw(PBSELECT( TABLE(NAME="a" ) COLUMN(NAME="a.x") JOIN (LEFT="a.k" OP ="=" RIGHT="b.k" OUTER2 ="b.k" )) )dw",
     "SELECT a.x\nFROM a\nWHERE ( a.k =* b.k )"},
    {"a nested select, grouping with a having condition, two orders",
     R"dw(PBSELECT( VERSION(400) TABLE(NAME="s" ) COLUMN(NAME="s.region") COMPUTE(NAME="sum(s.amount)") WHERE( EXP1 ="s.region" OP ="in" NEST = PBSELECT( VERSION(400) TABLE(NAME="r" ) COLUMN(NAME="r.code") WHERE( EXP1 ="r.active" OP ="=" EXP2 ="1" ))) GROUP(NAME="s.region") HAVING ( EXP1 ="sum(s.amount)" OP =">" EXP2 =":al_min" )) ORDER(NAME="s.region" ASC=yes ) ORDER(NAME="2" ASC=no ) ARG(NAME = "al_min" TYPE = number) )dw",
     "SELECT s.region,\n       sum(s.amount)\nFROM s\nWHERE s.region in ( SELECT r.code\nFROM r\nWHERE r.active = 1 )\n"
     "GROUP BY s.region\nHAVING sum(s.amount) > :al_min\nORDER BY s.region ASC, 2 DESC"},
    {"a union of two selects",
     R"dw(PBSELECT( VERSION(400) TABLE(NAME="a" ) COLUMN(NAME="a.x") UNION ( ALL=yes PBSELECT( VERSION(400) TABLE(NAME="b" ) COLUMN(NAME="b.x")))) )dw",
     "SELECT a.x\nFROM a\nUNION ALL\nSELECT b.x\nFROM b"},
};

TEST(PbSelectSql, RendersEveryPartOfTheForm) {
  for (const SqlCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const PbSelectSql rendered = renderPbSelect(c.form);
    EXPECT_FALSE(rendered.error);
    EXPECT_EQ(rendered.sql, c.sql);
  }
}

TEST(PbSelectSql, TablesOfTheSelectAndItsUnionsInOrder) {
  // Index 4 is the union case; a case inserted before it would shift this test to another form.
  const PbSelectSql rendered = renderPbSelect(kCases[4].form);
  EXPECT_THAT(rendered.tables, ElementsAre("a", "b"));
}

TEST(PbSelectSql, RecognisesTheFormAndRefusesABrokenOne) {
  EXPECT_TRUE(isPbSelect("  \r\npbselect( VERSION(400))"));
  EXPECT_FALSE(isPbSelect("SELECT x FROM y"));
  EXPECT_FALSE(isPbSelect("PBSEL"));
  // Columns count from 1: PBSELECT( fills 1 to 9, a space is 10, TABLE is 11 to 15, so its
  // parenthesis is at 16. The outer one at 9 is open too, but the inner one is reported.
  const PbSelectSql broken = renderPbSelect("PBSELECT( TABLE(NAME=\"a\" ");
  ASSERT_TRUE(broken.error);
  EXPECT_EQ(broken.error->column, 16);  // the innermost list left open
  EXPECT_TRUE(broken.sql.empty());
  EXPECT_TRUE(renderPbSelect("ORDER(NAME=\"a\")").error);
}

}  // namespace
}  // namespace tavimor
