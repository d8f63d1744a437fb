// Find and Replace in a memo: forward only from after the selection, never wrapping, A to Z
// folded without match case, the two end messages and the replace loop.

#include "browser/text_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_memo.h"
#include "support/recording_ui_host.h"

namespace tavimor::testing {
namespace {

constexpr size_t npos = std::string_view::npos;

TEST(FindForward, FoldsOnlyAToZAndStartsWhereItIsTold) {
  struct Case {
    const char *text, *pattern;
    size_t from;
    bool matchCase;
    size_t found;
  };
  for (const Case& c : {
           Case{"Hello hello", "hello", 0, false, 0},
           Case{"Hello hello", "hello", 0, true, 6},
           Case{"Hello hello", "HELLO", 1, false, 6},
           Case{"abcabc", "abc", 3, true, 3},
           Case{"abcabc", "abc", 4, true, npos},
           Case{"abc", "abc", 9, false, npos},
           Case{"abc", "", 0, false, npos},      // an empty text is found nowhere
           Case{"ÄBC äbc", "äbc", 0, false, 5},  // Ä is no A: only A to Z fold
           Case{"Straße STRASSE", "strasse", 0, false, 8},
       }) {
    EXPECT_EQ(findForward(c.text, c.pattern, c.from, c.matchCase), c.found)
        << c.text << " / " << c.pattern << " from " << c.from;
  }
  // Texts of any length.
  std::string big(200000, 'x');
  big += "needle";
  EXPECT_EQ(findForward(big, "NEEDLE", 0, false), 200000u);
}

class TextSearchTest : public ::testing::Test {
 protected:
  SearchDialogState dialog(const std::string& find, bool matchCase, const std::string& replace = "") {
    return {find, replace, matchCase};
  }
  TextSearchState state;
  RecordingUiHost host;
};

TEST_F(TextSearchTest, EachDialogsMatchCaseBoxChoosesTheSearch) {
  FakeMemo memo("|x = OPEN; Open; open");
  EXPECT_TRUE(FindDialog1Find(state, host, memo, dialog("open", false)));
  EXPECT_EQ(memo.marked(), "x = [OPEN]; Open; open");
  EXPECT_TRUE(FindDialog1Find(state, host, memo, dialog("open", false)));
  EXPECT_EQ(memo.marked(), "x = OPEN; [Open]; open");
  memo.setMarked("|x = OPEN; Open; open");
  EXPECT_TRUE(FindDialog1Find(state, host, memo, dialog("open", true)));
  EXPECT_EQ(memo.marked(), "x = OPEN; Open; [open]");
  EXPECT_EQ(host.beeps, 0);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(TextSearchTest, TheEndBeepsAndSaysCompleteAfterAMatchAndNotFoundWithoutOne) {
  FakeMemo memo("|open close open");
  EXPECT_FALSE(FindDialog1Find(state, host, memo, dialog("shut", false)));
  EXPECT_EQ(memo.marked(), "|open close open") << "the selection stays";
  EXPECT_TRUE(FindDialog1Find(state, host, memo, dialog("open", false)));
  EXPECT_TRUE(FindDialog1Find(state, host, memo, dialog("open", false)));
  EXPECT_FALSE(FindDialog1Find(state, host, memo, dialog("open", false)));
  EXPECT_EQ(memo.marked(), "open close [open]") << "no wrap to the start";
  EXPECT_EQ(host.beeps, 2);
  EXPECT_EQ(host.messageLines(),
            (std::vector<std::string>{"Information: Text not found.", "Information: Text search complete."}));
  EXPECT_EQ(host.messages[1].icon, MsgIcon::Information);
  EXPECT_EQ(host.messages[1].buttons, MsgButtons::Ok);
}

TEST_F(TextSearchTest, TheFindTextIsRememberedUpTo255Characters) {
  FakeMemo memo("|abc");
  FindDialog1Find(state, host, memo, dialog(std::string(300, 'q'), false));
  EXPECT_EQ(state.LastFindText, std::string(255, 'q'));
}

TEST_F(TextSearchTest, ReplaceAllReplacesEachOccurrenceThatWasThereOnce) {
  FakeMemo memo("|a b a\nbanana");
  ReplaceDialog1Replace(state, host, memo, dialog("a", false, "aa"), true);
  EXPECT_EQ(memo.text(), "aa b aa\nbaanaanaa");
  EXPECT_EQ(host.messageLines(), std::vector<std::string>{"Information: Text search complete."});
  EXPECT_EQ(state.LastFindText, "a");
  EXPECT_EQ(state.LastReplaceText, "aa");
}

TEST_F(TextSearchTest, ReplaceTakesOnlyAnExactSelectionOrTheMatchItMovesTo) {
  struct Case {
    const char* memo;
    bool matchCase;
    const char* after;
    std::vector<std::string> messages;
  };
  for (const Case& c : {
           // The selection is the find text: replaced at once, nothing searched.
           Case{"[open] open", false, "shut| open", {}},
           // A selection that matches only when case is ignored is passed over.
           Case{"[OPEN] open", false, "OPEN shut|", {}},
           Case{"[Open] open", true, "Open shut|", {}},
           // No match after a selection that is not the find text: nothing is replaced.
           Case{"[xyz] OPEN", true, "[xyz] OPEN", {"Information: Text not found."}},
           Case{"open [xyz]", false, "open [xyz]", {"Information: Text not found."}},
       }) {
    TextSearchState s;
    RecordingUiHost h;
    FakeMemo memo(c.memo);
    ReplaceDialog1Replace(s, h, memo, dialog("open", c.matchCase, "shut"), false);
    EXPECT_EQ(memo.marked(), c.after) << c.memo;
    EXPECT_EQ(h.messageLines(), c.messages) << c.memo;
  }
}

TEST_F(TextSearchTest, ReplaceAllAfterAReplacedSelectionEndsWithSearchComplete) {
  FakeMemo memo("[open] x");
  ReplaceDialog1Replace(state, host, memo, dialog("open", false, "shut"), true);
  EXPECT_EQ(memo.text(), "shut x");
  EXPECT_EQ(host.messageLines(), std::vector<std::string>{"Information: Text search complete."});
}

TEST_F(TextSearchTest, AnEmptyFindTextReplacesNothing) {
  FakeMemo memo("ab|c");
  ReplaceDialog1Replace(state, host, memo, dialog("", false, "x"), true);
  EXPECT_EQ(memo.marked(), "ab|c");
}

}  // namespace
}  // namespace tavimor::testing
