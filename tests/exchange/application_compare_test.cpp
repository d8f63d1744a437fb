// Comparing two applications: objects by name, items by what they are (not where they
// stand), the normalisations, and the unified diff of a changed item.

#include "exchange/application_compare.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/line_diff.h"
#include "orca/orca_api.h"

namespace tavimor {
namespace {

// Checks the comparison from the bottom up: first the line diff on short texts, then two sources
// of one class item by item, then two lists of objects. The diff helper here splits both texts
// into lines and returns the hunks as a list of strings, so an empty list means no difference. The
// sources kLeft and kRight serve both the item test and the application test, so an edit to either
// changes what both expect.
std::vector<std::string> diff(std::string_view left, std::string_view right) {
  return unifiedDiff(splitLines(left), splitLines(right));
}

TEST(LineDiff, HunksWithContextAsDiffWritesThem) {
  EXPECT_TRUE(diff("a\nb\n", "a\r\nb\r\n").empty()) << "line ends do not count";
  EXPECT_EQ(diff("a\nb\nc\n", "a\nx\nc\n"), (std::vector<std::string>{"@@ -1,3 +1,3 @@", " a", "-b", "+x", " c"}));
  // A side with no lines is written as start 0 and count 0, while the side with the single line
  // starts at 1.
  EXPECT_EQ(diff("", "new\n"), (std::vector<std::string>{"@@ -0,0 +1,1 @@", "+new"}));
  EXPECT_EQ(diff("old\n", ""), (std::vector<std::string>{"@@ -1,1 +0,0 @@", "-old"}));
  // Changes far apart make two hunks, each with three lines of context.
  std::string left, right;
  for (int i = 1; i <= 20; ++i) {
    left += std::to_string(i) + "\n";
    right += (i == 2 || i == 18 ? "changed" : std::to_string(i)) + "\n";
  }
  EXPECT_EQ(diff(left, right),
            (std::vector<std::string>{"@@ -1,5 +1,5 @@", " 1", "-2", "+changed", " 3", " 4", " 5", "@@ -15,6 +15,6 @@",
                                      " 15", " 16", " 17", "-18", "+changed", " 19", " 20"}));
}

// Two overloads of of_one differ only in their parameter, so matching by name alone would confuse
// them. The comment after "event close;" belongs to that script and has to move with it.
const std::string kLeft =
    "global type w_a from window\r\nend type\r\n"
    "global w_a w_a\r\n\r\n"
    "type variables\r\ninteger ii_count\r\nend variables\r\n\r\n"
    "forward prototypes\r\npublic function integer of_one (string as_a)\r\n"
    "public function integer of_one (long al_a)\r\nend prototypes\r\n\r\n"
    "event open;ii_count = 1\r\nend event\r\n\r\n"
    "event close;// leaving\r\nii_count = 0\r\nend event\r\n\r\n"
    "public function integer of_one (string as_a);return 1\r\nend function\r\n\r\n"
    "public function integer of_one (long al_a);return 2\r\nend function\r\n\r\n"
    "event timer;beep(1)\r\nend event\r\n";

// The same class with the close event moved to the end, the timer event removed, a resize
// event added, and the long overload changed.
const std::string kRight =
    "global type w_a from window\r\nend type\r\n"
    "global w_a w_a\r\n\r\n"
    "type variables\r\ninteger ii_count\r\nend variables\r\n\r\n"
    "forward prototypes\r\npublic function integer of_one (string as_a)\r\n"
    "public function integer of_one (long al_a)\r\nend prototypes\r\n\r\n"
    "event open;ii_count = 1\r\nend event\r\n\r\n"
    "public function integer of_one (string as_a);return 1\r\nend function\r\n\r\n"
    "public function integer of_one (long al_a);return 3\r\nend function\r\n\r\n"
    "event resize;ii_count = 2\r\nend event\r\n\r\n"
    "event close;// leaving\r\nii_count = 0\r\nend event\r\n";

// Only three differences are expected, since the close event has merely moved. The order is fixed
// here as well: the changed function, then the added resize event, then the removed timer event.
TEST(CompareObjects, ItemsMatchByWhatTheyAreNotWhereTheyStand) {
  const std::vector<ItemDifference> items = compareObjects(kLeft, kRight);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].Kind, Difference::Changed);
  EXPECT_EQ(items[0].Label, "function of_one");
  // The label leaves out the parameters, so the text of the item is what tells the two overloads
  // apart.
  EXPECT_NE(items[0].LeftText.find("long al_a"), std::string::npos) << "the overload that changed";
  EXPECT_EQ(items[0].Diff,
            (std::vector<std::string>{"@@ -1,2 +1,2 @@", "-public function integer of_one (long al_a);return 2",
                                      "+public function integer of_one (long al_a);return 3", " end function"}));
  EXPECT_EQ(items[1].Kind, Difference::OnlyRight);
  EXPECT_EQ(items[1].Label, "event resize");
  EXPECT_EQ(items[2].Kind, Difference::OnlyLeft);
  EXPECT_EQ(items[2].Label, "event timer");
  EXPECT_TRUE(compareObjects(kLeft, kLeft).empty());
}

// The first flag of the options ignores whitespace, the second comments. The spaced text differs
// in doubled blanks, an empty line and trailing blanks, and the first flag covers all three; the
// commented text needs the second flag as well.
TEST(CompareObjects, WhitespaceAndCommentsCountUnlessIgnored) {
  const std::string left = "event open;ii_count = 1 // one\r\n/* a /* nested */ block */\r\nend event\r\n";
  const std::string spaced = "event open;ii_count  =  1 // one\r\n\r\n/* a /* nested */ block */   \r\nend event\r\n";
  const std::string commented = "event open;ii_count = 1 // uno\r\n/* other */\r\nend event\r\n";
  const std::string stringed = "event open;ii_count = 1 // one\r\ns = \"// not a comment\"\r\nend event\r\n";
  EXPECT_FALSE(compareObjects(left, spaced).empty());
  EXPECT_TRUE(compareObjects(left, spaced, {true, false}).empty());
  EXPECT_FALSE(compareObjects(left, commented, {true, false}).empty());
  EXPECT_TRUE(compareObjects(left, commented, {true, true}).empty());
  EXPECT_FALSE(compareObjects(left, stringed, {true, true}).empty()) << "a string is not a comment";
}

// Gives each object the same library, type and empty comment, so that only name and source can
// make a difference.
ObjectSource object(const std::string& name, const std::string& text) {
  return {SourceEntry{"/x.pbl", name, PBORCA_WINDOW, {}, 0}, text};
}

TEST(CompareApplications, ObjectsOnlyLeftOnlyRightAndChangedInNameOrder) {
  // W_A here and w_a on the right have to pair up despite their case. w_same stands first on one
  // side and last on the other, and must produce no difference at all.
  const std::vector<ObjectSource> left = {object("w_same", kLeft), object("w_gone", kLeft), object("W_A", kLeft)};
  const std::vector<ObjectSource> right = {object("w_a", kRight), object("w_new", kLeft), object("w_same", kLeft)};
  const std::vector<ObjectDifference> differences = compareApplications(left, right);
  ASSERT_EQ(differences.size(), 3u);
  EXPECT_EQ(differences[0].Name, "w_a");
  EXPECT_EQ(differences[0].Kind, Difference::Changed);
  EXPECT_EQ(differences[0].Items.size(), 3u);
  EXPECT_EQ(differences[1].Name, "w_gone");
  EXPECT_EQ(differences[1].Kind, Difference::OnlyLeft);
  EXPECT_EQ(differences[2].Name, "w_new");
  EXPECT_EQ(differences[2].Kind, Difference::OnlyRight);
  // The entry type is reported as a word, not as the ORCA number the source entry holds.
  EXPECT_EQ(differences[2].EntryType, "window");
  EXPECT_EQ(differences[1].Text, kLeft) << "an object on one side only keeps its source";
}

}  // namespace
}  // namespace tavimor
