#include "settings/search_history.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/profile_file.h"
#include "settings_fixture.h"

namespace tavimor::testing {
namespace {

using Texts = std::vector<std::string>;

TEST(SearchHistory, TheLatestTextComesFirstOnceAndTenAreKept) {
  EXPECT_EQ(rememberSearchText({}, "a"), Texts{"a"});
  EXPECT_EQ(rememberSearchText({"a", "b", "c"}, "c"), (Texts{"c", "a", "b"}));
  EXPECT_EQ(rememberSearchText({"a", "B"}, "b"), (Texts{"b", "a", "B"}));  // letter case counts
  Texts ten;
  for (int i = 0; i < 10; ++i) ten.push_back(std::to_string(i));
  const Texts kept = rememberSearchText(ten, "new");
  ASSERT_EQ(kept.size(), 10u);
  EXPECT_EQ(kept.front(), "new");
  EXPECT_EQ(kept.back(), "8");
}

class SearchHistoryStore : public SettingsStore {};

// The file is read at the first search only; each search then writes the list it keeps.
TEST_F(SearchHistoryStore, ASessionReadsTheFileOnceAndWritesEachSearchFirst) {
  writeFile("[TwSearchResults]\r\nFind1=\"b\"\r\nFind2=\"a\"\r\n");
  SearchTextHistory history;
  const SettingsContext store = controller.settingsContext();
  EXPECT_EQ(history.texts(store), (Texts{"b", "a"}));
  writeFile("[TwSearchResults]\r\nFind1=\"changed meanwhile\"\r\n");
  EXPECT_EQ(history.texts(store), (Texts{"b", "a"}));
  history.remember(store, "a");
  EXPECT_EQ(history.texts(store), (Texts{"a", "b"}));
  EXPECT_EQ(ReadSearchHistory(store), (Texts{"a", "b"}));
  history.remember(store, "c");
  EXPECT_EQ(ReadSearchHistory(store), (Texts{"c", "a", "b"}));

  SearchTextHistory fresh;
  fresh.remember(store, "d");
  EXPECT_EQ(ReadSearchHistory(store), (Texts{"d", "c", "a", "b"})) << "the first search reads what is stored";
}

TEST_F(SearchHistoryStore, TextsAnIniLineCouldMistakeComeBackAsTheyWere) {
  writeFile("[StartUp]\r\nMDI=1\r\n[TwSearchResults]\r\nx=5\r\nwidth=600\r\n");
  const Texts texts = {"  both ends  ",
                       "\"quoted\"",
                       "'single'",
                       "key=value",
                       "; not a comment",
                       "[NotASection]",
                       "a\tb\\n(\\d+)",
                       "\xc3\xbc"
                       "ber",
                       "trailing ",
                       "last"};
  ASSERT_TRUE(WriteSearchHistory(controller.settingsContext(), texts));
  EXPECT_EQ(ReadSearchHistory(controller.settingsContext()), texts);
  // The placement and the other sections are untouched.
  ProfileDocument doc = ProfileDocument::load(path());
  EXPECT_EQ(doc.readInt("TwSearchResults", "x", 0), 5);
  EXPECT_EQ(doc.readInt("TwSearchResults", "width", 0), 600);
  EXPECT_EQ(doc.readInt("StartUp", "MDI", 0), 1);
  EXPECT_EQ(doc.sectionNames(), (Texts{"StartUp", "TwSearchResults"}));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SearchHistoryStore, TextsWithLineBreaksAreNotWrittenAndBreakNothing) {
  const Texts texts = {"one", "two\r\n[Evil]\r\nx=1", "line\nbreak", "nul\x01", "three"};
  ASSERT_TRUE(WriteSearchHistory(controller.settingsContext(), texts));
  EXPECT_EQ(ReadSearchHistory(controller.settingsContext()), (Texts{"one", "three"}));
  ProfileDocument doc = ProfileDocument::load(path());
  EXPECT_EQ(doc.sectionNames(), Texts{"TwSearchResults"});
  EXPECT_EQ(doc.sectionKeys("TwSearchResults"), (Texts{"Find1", "Find2"}));
}

TEST_F(SearchHistoryStore, AShorterHistoryRemovesTheKeysAfterIt) {
  ASSERT_TRUE(WriteSearchHistory(controller.settingsContext(), {"a", "b", "c", "d"}));
  ASSERT_TRUE(WriteSearchHistory(controller.settingsContext(), {"e"}));
  EXPECT_EQ(ReadSearchHistory(controller.settingsContext()), Texts{"e"});
  EXPECT_EQ(ProfileDocument::load(path()).sectionKeys("TwSearchResults"), Texts{"Find1"});
}

TEST_F(SearchHistoryStore, AHandEditedSectionGivesItsUsableTextsInOrder) {
  writeFile(
      "[TwSearchResults]\r\nFind2=second\r\nFind1=first\r\nFind3=\r\nFind4=first\r\nFind5=  bare  \r\n"
      "Find11=beyond ten\r\n");
  EXPECT_EQ(ReadSearchHistory(controller.settingsContext()), (Texts{"first", "second", "bare"}));
}

TEST_F(SearchHistoryStore, AReadOnlyLocationWritesNothing) {
  controller.state.readOnly = true;
  EXPECT_TRUE(WriteSearchHistory(controller.settingsContext(), {"a"}));
  EXPECT_FALSE(std::filesystem::exists(path()));
}

}  // namespace
}  // namespace tavimor::testing
