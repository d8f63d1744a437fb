// The automation server's directory text read into entry records.

#include "pbaccess/directory_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orca/orca_api.h"
#include "pbaccess/lib_entry_list.h"
#include "platform/local_time.h"

namespace tavimor {
namespace {

const std::string kDate = formatDateTime(encodeDateTime({1998, 3, 14, 9, 26, 53}));

std::string line(const std::string& name, const std::string& date, const std::string& comment) {
  return name + "\t" + date + "\t" + comment + "\tignored\n";
}

TEST(ParseDirectoryText, ReadsEachLineIntoARecordOfTheRequestedType) {
  LibEntryList list;
  std::vector<std::string> duplicates;
  const std::string longName(60, 'w');
  ASSERT_TRUE(ParseDirectoryText(line("w_main", kDate, "Main window") + line(longName, kDate, "") + "w_partial\t", 2,
                                 "C:\\APP\\B.PBL", PBORCA_WINDOW, list, duplicates));
  ASSERT_EQ(list.size(), 2u);  // text after the last LF is ignored
  const TLibEntryInfo& main = *list.find("W_MAIN")->info;
  EXPECT_EQ(main.LibraryIndex, 2);
  EXPECT_EQ(main.EntryType, PBORCA_WINDOW);
  EXPECT_EQ(decodeDateTime(main.Modified), (DateTimeParts{1998, 3, 14, 9, 26, 53}));
  EXPECT_EQ(main.Comment, "Main window");
  EXPECT_EQ(main.EntrySize, 0);
  // Names are kept whole; an empty comment is no comment.
  ASSERT_NE(list.find(longName), nullptr);
  EXPECT_EQ(list.find(longName)->info->Comment, std::nullopt);
  EXPECT_TRUE(duplicates.empty());
}

TEST(ParseDirectoryText, ANameAlreadyListedIsADuplicateOfTheLaterLibrary) {
  LibEntryList list;
  std::vector<std::string> duplicates;
  ASSERT_TRUE(ParseDirectoryText(line("w_main", kDate, "first"), 1, "C:\\A.PBL", PBORCA_WINDOW, list, duplicates));
  ASSERT_TRUE(ParseDirectoryText(line("W_Main", kDate, "second"), 2, "C:\\B.PBL", PBORCA_WINDOW, list, duplicates));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.find("w_main")->info->LibraryIndex, 1);
  EXPECT_EQ(duplicates, std::vector<std::string>{"W_Main in C:\\B.PBL"});
}

TEST(ParseDirectoryText, ALineThatIsNoEntryEndsTheReadingAndKeepsTheEarlierLines) {
  const std::vector<std::string> badLines = {line("w_bad", "yesterday", ""), line("w_bad", "13/45/98 99:00:00", ""),
                                             "w_bad\t" + kDate + "\n", line("", kDate, "")};
  for (const std::string& bad : badLines) {
    LibEntryList list;
    std::vector<std::string> duplicates;
    EXPECT_FALSE(ParseDirectoryText(line("w_one", kDate, "") + bad + line("w_two", kDate, ""), 1, "C:\\A.PBL",
                                    PBORCA_WINDOW, list, duplicates))
        << bad;
    ASSERT_EQ(list.size(), 1u) << bad;
    EXPECT_NE(list.find("w_one"), nullptr);
  }
}

}  // namespace
}  // namespace tavimor
