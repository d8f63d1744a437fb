// Our ORCA library reading PBL files built by the PBL writer, ANSI and Unicode alike.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/open_descriptors.h"
#include "support/orca_client.h"
#include "support/pbl_fixture.h"

namespace tavimor::testing {
namespace {

struct Flavour {
  const char* name;
  bool unicode;
};

class PblReaderTest : public ::testing::TestWithParam<Flavour> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(orca.ready()) << orca.error();
    orca.setCodePage(1253);
  }

  // ANSI fixtures are Greek, code page 1253, as the corpus is.
  PblWriterOptions options(std::string comment = {}) const {
    return GetParam().unicode ? unicodeLibrary(std::move(comment)) : ansiLibrary(1253, std::move(comment));
  }
  std::string write(const std::vector<PblWriterEntry>& entries, std::string comment = {}) {
    return writeFixture(dir, "lib.pbl", entries, options(std::move(comment)));
  }

  ScratchDir dir;
  OrcaClient orca;
};

TEST_P(PblReaderTest, ListsSourceObjectsWithTypeTimeSizeAndComment) {
  const std::string windowText = "forward\r\nglobal type w_main from window\r\nend type\r\n";
  std::string path = write(
      {
          sourceEntry("w_main.srw", windowText, "Main window", 1000),
          compiledEntry("w_main.win", std::string(700, 'c')),
          sourceEntry("app.sra", "forward\r\n", "", 2000),
          compiledEntry("app.pra", "xx"),
          sourceEntry("f_x.srf", "global function f_x()\r\n", "", 3000),
          sourceEntry("d_list.srd", "release 6;\r\n", "", 4000),
          sourceEntry("u_obj.sru", "forward\r\n", "", 5000),
          sourceEntry("m_menu.srm", "forward\r\n", "", 6000),
          sourceEntry("s_rec.srs", "global type s_rec from structure\r\n", "", 7000),
          sourceEntry("q_q.srq", "x", "", 8000),
          sourceEntry("p_pipe.srp", "x", "", 9000),
          sourceEntry("p_proj.srj", "EXE:x", "", 10000),
          sourceEntry("x_proxy.srx", "x", "", 11000),
          compiledEntry("picture.bin", "binary"),
      },
      "Library comment");
  std::vector<ListedEntry> entries;
  std::string libraryComment;
  ASSERT_EQ(orca.list(path, entries, &libraryComment), PBORCA_OK);
  EXPECT_EQ(libraryComment, "Library comment");

  struct Expected {
    const char* name;
    int32_t type;
    int32_t created;
  };
  const std::vector<Expected> expected{
      {"app", PBORCA_APPLICATION, 2000}, {"d_list", PBORCA_DATAWINDOW, 4000},    {"f_x", PBORCA_FUNCTION, 3000},
      {"m_menu", PBORCA_MENU, 6000},     {"p_pipe", PBORCA_PIPELINE, 9000},      {"p_proj", PBORCA_PROJECT, 10000},
      {"q_q", PBORCA_QUERY, 8000},       {"s_rec", PBORCA_STRUCTURE, 7000},      {"u_obj", PBORCA_USEROBJECT, 5000},
      {"w_main", PBORCA_WINDOW, 1000},   {"x_proxy", PBORCA_PROXYOBJECT, 11000},
  };
  ASSERT_EQ(entries.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(entries[i].name, expected[i].name);
    EXPECT_EQ(entries[i].type, expected[i].type) << expected[i].name;
    EXPECT_EQ(entries[i].created, expected[i].created) << expected[i].name;
  }
  const ListedEntry& window = entries[9];
  EXPECT_EQ(window.comment, "Main window");
  // The stored size counts comment and text, in bytes of the library's encoding.
  size_t unitBytes = GetParam().unicode ? 2 : 1;
  EXPECT_EQ(static_cast<size_t>(window.size), (11 + windowText.size()) * unitBytes);
}

TEST_P(PblReaderTest, EntryInformationGivesCommentTimeAndBothSizes) {
  std::string text = "forward\r\nglobal type w_main from window\r\nend type\r\n";
  std::string path = write({sourceEntry("w_main.srw", text, "Main window", 1234),
                            compiledEntry("w_main.win", std::string(700, 'c')), sourceEntry("f_y.srf", "x")});
  PBORCA_ENTRYINFO info{};
  ASSERT_EQ(orca.info(path, "w_main", PBORCA_WINDOW, info), PBORCA_OK);
  EXPECT_STREQ(info.szComments, "Main window");
  EXPECT_EQ(info.lCreateTime, 1234);
  EXPECT_EQ(info.lObjectSize, 700);
  // The bytes the library stores for the source, its comment not counted.
  EXPECT_EQ(info.lSourceSize, static_cast<int32_t>(text.size() * (GetParam().unicode ? 2 : 1)));
  ASSERT_EQ(orca.info(path, "f_y", PBORCA_FUNCTION, info), PBORCA_OK);
  EXPECT_EQ(info.lObjectSize, 0);  // no compiled entry
}

TEST_P(PblReaderTest, ExportsTheTextWithoutTheCommentDecodedToUtf8) {
  // Greek and accented text: code page 1253 for ANSI, UTF-16 for Unicode libraries.
  std::string text = "forward\r\n// \u039c\u03c5\u03c3\u03c4\u03b9\u03ba\u03cc \u00e9\r\nend forward\r\n";
  std::string path = write({sourceEntry("w_gr.srw", text, "\u03c3\u03c7\u03cc\u03bb\u03b9\u03bf")});
  std::vector<ListedEntry> entries;
  ASSERT_EQ(orca.list(path, entries), PBORCA_OK);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].comment, "\u03c3\u03c7\u03cc\u03bb\u03b9\u03bf");
  std::string exported;
  ASSERT_EQ(orca.exportText(path, "w_gr", PBORCA_WINDOW, exported), PBORCA_OK);
  std::string expected = text;
  if (!GetParam().unicode) expected.replace(expected.find("\u00e9"), 2, "?");  // no é in code page 1253
  EXPECT_EQ(exported, expected);
}

TEST_P(PblReaderTest, WalksBothChildrenOfEveryNodeAndLongDataChains) {
  // 600 entries fill several node blocks, linked as a tree with left and right children;
  // one text spans far more data blocks than one read-ahead window holds.
  std::vector<PblWriterEntry> entries;
  for (int i = 0; i < 600; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "f_function_%03d.srf", i);
    entries.push_back(sourceEntry(name, "global function f_" + std::to_string(i) + "()\r\n", "c" + std::to_string(i)));
  }
  std::string longText;
  for (int i = 0; longText.size() < 300000; ++i) longText += "// line " + std::to_string(i) + "\r\n";
  entries.push_back(sourceEntry("w_long.srw", longText, "long"));
  PblImage image = buildFixture(entries, options());
  ASSERT_GE(image.nodeOffsets.size(), 3u);
  std::string path = dir.write("big.pbl", image.bytes);

  std::vector<ListedEntry> listed;
  ASSERT_EQ(orca.list(path, listed), PBORCA_OK);
  ASSERT_EQ(listed.size(), 601u);
  for (int i = 0; i < 600; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "f_function_%03d", i);
    EXPECT_EQ(listed[i].name, name);
    EXPECT_EQ(listed[i].comment, "c" + std::to_string(i));
  }
  std::string exported;
  ASSERT_EQ(orca.exportText(path, "w_long", PBORCA_WINDOW, exported), PBORCA_OK);
  EXPECT_EQ(exported, longText);
  ASSERT_EQ(orca.exportText(path, "f_function_599", PBORCA_FUNCTION, exported), PBORCA_OK);
  EXPECT_EQ(exported, "global function f_599()\r\n");
}

TEST_P(PblReaderTest, FindsEntriesByNameWithoutRegardToCaseAndByType) {
  std::string path = write({sourceEntry("w_main.srw", "window text"), sourceEntry("w_main.sru", "user object text")});
  std::string text;
  ASSERT_EQ(orca.exportText(path, "W_MAIN", PBORCA_WINDOW, text), PBORCA_OK);
  EXPECT_EQ(text, "window text");
  ASSERT_EQ(orca.exportText(path, "w_main", PBORCA_USEROBJECT, text), PBORCA_OK);
  EXPECT_EQ(text, "user object text");
  EXPECT_EQ(orca.exportText(path, "w_main", PBORCA_MENU, text), PBORCA_OBJNOTFOUND);
  EXPECT_EQ(orca.exportText(path, "w_other", PBORCA_WINDOW, text), PBORCA_OBJNOTFOUND);
  PBORCA_ENTRYINFO info{};
  EXPECT_EQ(orca.info(path, "w_other", PBORCA_WINDOW, info), PBORCA_OBJNOTFOUND);
}

TEST_P(PblReaderTest, BufferMustHoldTheTextAndItsTerminator) {
  std::string body = "forward\r\n\u03c3\r\n";  // 13 bytes of UTF-8
  std::string path = write({sourceEntry("w_a.srw", body)});
  std::string text;
  EXPECT_EQ(orca.exportText(path, "w_a", PBORCA_WINDOW, text, static_cast<int32_t>(body.size())),
            PBORCA_BUFFERTOOSMALL);
  ASSERT_EQ(orca.exportText(path, "w_a", PBORCA_WINDOW, text, static_cast<int32_t>(body.size()) + 1), PBORCA_OK);
  EXPECT_EQ(text, body);
}

TEST_P(PblReaderTest, DeliversBareLineEndsAsCrLf) {
  const struct {
    std::string stored;
    std::string delivered;
  } cases[] = {
      {"forward\nglobal type\rend type\r\n\n\r\r\nx", "forward\r\nglobal type\r\nend type\r\n\r\n\r\n\r\nx"},
      {"a\r\nb\r\n", "a\r\nb\r\n"},
      {"\na", "\r\na"},          // a LF with nothing before it
      {"a\r", "a\r\n"},          // a CR at the end
      {"a\n\rb", "a\r\n\r\nb"},  // LF CR is two line ends, not one
      {"\r\n\r", "\r\n\r\n"},    // as many CRs as LFs, and still a CR of its own
  };
  for (const auto& c : cases) {
    std::string path = write({sourceEntry("w_a.srw", c.stored)});
    std::string text;
    ASSERT_EQ(orca.exportText(path, "w_a", PBORCA_WINDOW, text), PBORCA_OK);
    EXPECT_EQ(text, c.delivered) << ::testing::PrintToString(c.stored);
    PBORCA_ENTRYINFO info{};
    ASSERT_EQ(orca.info(path, "w_a", PBORCA_WINDOW, info), PBORCA_OK);
    // The size the library records: the stored text, not the one delivered.
    EXPECT_EQ(info.lSourceSize, static_cast<int32_t>(c.stored.size() * (GetParam().unicode ? 2 : 1)));
  }
}

TEST_P(PblReaderTest, CompiledOnlyLibraryListsNothing) {
  std::string path = write({compiledEntry("w_main.win", "compiled"), compiledEntry("app.apl", "compiled")});
  std::vector<ListedEntry> entries;
  ASSERT_EQ(orca.list(path, entries), PBORCA_OK);
  EXPECT_TRUE(entries.empty());
}

TEST_P(PblReaderTest, CommentsAreCutToTheRecordAtACharacterBoundary) {
  std::string longComment;
  for (int i = 0; i < 200; ++i) longComment += "\u03b1";  // 400 bytes of UTF-8
  std::string path = write({sourceEntry("w_a.srw", "x", longComment)}, longComment);
  std::vector<ListedEntry> entries;
  std::string libraryComment;
  ASSERT_EQ(orca.list(path, entries, &libraryComment), PBORCA_OK);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].comment, longComment.substr(0, 254));  // 127 characters in 255 bytes
  EXPECT_EQ(libraryComment, longComment.substr(0, 254));
}

TEST_P(PblReaderTest, LongCommentsGiveTheSameCutAsTheirWholeText) {
  // Only the start of a long comment is read; what is handed out must not show it.
  const std::string alpha = "\u03b1", smile = "\U0001F600";
  struct Case {
    std::string comment;
    size_t handedOutBytes;
  } cases[] = {
      {std::string(60000, 'a'), 255},
      {std::string(255, 'a') + alpha, 255},
      {std::string(254, 'a') + alpha + std::string(1000, 'a'), 254},
      {std::string(60, 'a') +
           [&] {
             std::string s;
             for (int i = 0; i < 3000; ++i) s += alpha;
             return s;
           }(),
       254},
      {std::string(254, 'a') + smile + smile, 254},  // Unicode: a pair across the end of what is read
      {std::string(256, 'a') + smile, 255},
  };
  for (const Case& c : cases) {
    if (!GetParam().unicode && c.comment.find(smile) != std::string::npos) continue;  // not in code page 1253
    std::string path = write({sourceEntry("w_a.srw", "x", c.comment)});
    std::vector<ListedEntry> entries;
    ASSERT_EQ(orca.list(path, entries), PBORCA_OK);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].comment, c.comment.substr(0, c.handedOutBytes)) << c.comment.size();
    PBORCA_ENTRYINFO info{};
    ASSERT_EQ(orca.info(path, "w_a", PBORCA_WINDOW, info), PBORCA_OK);
    EXPECT_EQ(std::string(info.szComments), entries[0].comment);
  }
}

// Whichever way the file changes while the session keeps it open (replaced by a new file, or
// rewritten in place), the next read sees it as it is now.
TEST_P(PblReaderTest, SeesTheLibraryAgainAfterItChanged) {
  for (const bool inPlace : {false, true}) {
    std::string path = write({sourceEntry("w_a.srw", "old")});
    std::string text;
    ASSERT_EQ(orca.exportText(path, "w_a", PBORCA_WINDOW, text), PBORCA_OK);
    EXPECT_EQ(text, "old");
    std::string changed =
        buildFixture({sourceEntry("w_a.srw", "new text"), sourceEntry("w_b.srw", "b")}, options()).bytes;
    if (inPlace)
      std::ofstream(path, std::ios::binary | std::ios::trunc) << changed;
    else
      dir.write("lib.pbl", changed);
    ASSERT_EQ(orca.exportText(path, "w_a", PBORCA_WINDOW, text), PBORCA_OK) << inPlace;
    EXPECT_EQ(text, "new text") << inPlace;
    ASSERT_EQ(orca.exportText(path, "w_b", PBORCA_WINDOW, text), PBORCA_OK) << inPlace;
  }
}

TEST_P(PblReaderTest, KeepsOneDescriptorPerLibraryUntilItsFilesAreClosed) {
  std::string path = write({sourceEntry("w_a.srw", "a"), sourceEntry("w_b.srw", "b")});
  std::vector<ListedEntry> entries;
  ASSERT_EQ(orca.list(path, entries), PBORCA_OK);
  std::string text;
  for (const char* name : {"w_a", "w_b", "w_a"}) ASSERT_EQ(orca.exportText(path, name, PBORCA_WINDOW, text), PBORCA_OK);
  EXPECT_EQ(openDescriptorsOn(path), 1);
  orca.closeLibraryFiles();
  EXPECT_EQ(openDescriptorsOn(path), 0);
  ASSERT_EQ(orca.exportText(path, "w_b", PBORCA_WINDOW, text), PBORCA_OK);
  EXPECT_EQ(text, "b");
}

INSTANTIATE_TEST_SUITE_P(Flavours, PblReaderTest, ::testing::Values(Flavour{"Ansi", false}, Flavour{"Unicode", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PblCodePage, AnsiTextFollowsTheSessionCodePage) {
  ScratchDir dir;
  OrcaClient orca;
  ASSERT_TRUE(orca.ready()) << orca.error();
  std::string path = writeFixture(dir, "a.pbl", {sourceEntry("w_a.srw", "\u03a9")}, ansiLibrary(1253));  // byte 0xD9
  std::string text;
  ASSERT_EQ(orca.exportText(path, "w_a", PBORCA_WINDOW, text), PBORCA_OK);
  EXPECT_EQ(text, "\u00d9");  // the default, 1252
  orca.setCodePage(1253);
  ASSERT_EQ(orca.exportText(path, "w_a", PBORCA_WINDOW, text), PBORCA_OK);
  EXPECT_EQ(text, "\u03a9");
}

TEST(PblCodePage, DoubleByteTextReadsAsWholeCharactersAndItsSizeCountsUtf8) {
  ScratchDir dir;
  OrcaClient orca;
  ASSERT_TRUE(orca.ready()) << orca.error();
  const std::string text = "forward\r\nglobal type w_a from window\r\nend type\r\n// \u65E5\u672C\u8A9E\r\n";
  std::string path = writeFixture(dir, "a.pbl", {sourceEntry("w_a.srw", text, "\u4F1A\u8A08")}, ansiLibrary(932));
  orca.setCodePage(932);
  std::vector<ListedEntry> entries;
  ASSERT_EQ(orca.list(path, entries), PBORCA_OK);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].comment, "\u4F1A\u8A08");
  std::string exported;
  ASSERT_EQ(orca.exportText(path, "w_a", PBORCA_WINDOW, exported), PBORCA_OK);
  EXPECT_EQ(exported, text);
  PBORCA_ENTRYINFO info{};
  ASSERT_EQ(orca.info(path, "w_a", PBORCA_WINDOW, info), PBORCA_OK);
  // The size the library records: 6 bytes for the three characters, not their 9 of UTF-8.
  EXPECT_EQ(info.lSourceSize, static_cast<int32_t>(text.size()) - 3);
  // One byte short of the UTF-8 text is too small, whatever the library stores.
  EXPECT_EQ(orca.exportText(path, "w_a", PBORCA_WINDOW, exported, static_cast<int32_t>(text.size())),
            PBORCA_BUFFERTOOSMALL);
}

TEST(PblCalls, RejectMissingArgumentsAndSessions) {
  OrcaClient orca;
  ASSERT_TRUE(orca.ready()) << orca.error();
  char comment[256];
  EXPECT_EQ(orca.directoryFunction()(nullptr, "/x.pbl", comment, sizeof comment, nullptr, nullptr),
            PBORCA_INVALIDPARMS);
  EXPECT_EQ(orca.directoryFunction()(orca.session(), nullptr, comment, sizeof comment, nullptr, nullptr),
            PBORCA_INVALIDPARMS);
  std::string text;
  EXPECT_EQ(orca.exportText("/x.pbl", "w", PBORCA_WINDOW, text, -1), PBORCA_INVALIDPARMS);
}

}  // namespace
}  // namespace tavimor::testing
