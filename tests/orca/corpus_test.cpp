// Our ORCA library over the real PowerBuilder 6 libraries of the corpus (Greek, code
// page 1253): every source object listed, every text exported as PowerBuilder stored it.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/text/utf.h"
#include "support/orca_client.h"

namespace tavimor::testing {
namespace {

const std::string kCorpus = std::string(TAVIMOR_CORPUS_DIR) + "/openpay";

std::vector<std::string> corpusLibraries() {
  std::vector<std::string> paths;
  std::error_code ec;
  for (const auto& item : std::filesystem::directory_iterator(kCorpus, ec))
    if (item.path().extension() == ".pbl") paths.push_back(item.path().string());
  std::sort(paths.begin(), paths.end());
  return paths;
}

// What the stored text of each kind begins with: a DataWindow its release line, a project
// its executable line, every other object its forward section or, without one, its type.
bool startsWithSectionHeader(const std::string& text, int32_t type) {
  auto startsWith = [&](const char* prefix) { return text.rfind(prefix, 0) == 0; };
  switch (type) {
    case PBORCA_DATAWINDOW: return startsWith("release ");
    case PBORCA_PROJECT: return startsWith("EXE:");
    default: return startsWith("forward\r\n") || startsWith("global type ");
  }
}

class CorpusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    libraries = corpusLibraries();
    if (libraries.empty()) GTEST_SKIP() << "corpus not found at " << kCorpus;
    ASSERT_TRUE(orca.ready()) << orca.error();
    orca.setCodePage(1253);
  }
  std::vector<std::string> libraries;
  OrcaClient orca;
};

TEST_F(CorpusTest, ListsEverySourceObjectOnceByType) {
  std::map<int32_t, int> byType;
  int total = 0;
  for (const std::string& library : libraries) {
    std::vector<ListedEntry> entries;
    ASSERT_EQ(orca.list(library, entries), PBORCA_OK) << library;
    for (const ListedEntry& e : entries) {
      ++byType[e.type];
      ++total;
    }
  }
  EXPECT_EQ(total, 422);
  std::map<int32_t, int> expected{{PBORCA_DATAWINDOW, 134}, {PBORCA_FUNCTION, 113}, {PBORCA_WINDOW, 106},
                                  {PBORCA_USEROBJECT, 33},  {PBORCA_MENU, 18},      {PBORCA_STRUCTURE, 16},
                                  {PBORCA_APPLICATION, 1},  {PBORCA_PROJECT, 1}};
  EXPECT_EQ(byType, expected);
}

TEST_F(CorpusTest, ExportsEachTextWhole) {
  int checked = 0, mended = 0, greek = 0;
  for (const std::string& library : libraries) {
    std::vector<ListedEntry> entries;
    ASSERT_EQ(orca.list(library, entries), PBORCA_OK) << library;
    for (const ListedEntry& e : entries) {
      std::string text;
      ASSERT_EQ(orca.exportText(library, e.name, e.type, text), PBORCA_OK) << e.name;
      EXPECT_TRUE(isValidUtf8(text)) << e.name;
      EXPECT_TRUE(startsWithSectionHeader(text, e.type)) << e.name << ": " << text.substr(0, 40);
      EXPECT_EQ(text.find("$PBExport"), std::string::npos) << e.name;
      // Code page 1253 is single-byte: one stored byte is one character.
      size_t stored = static_cast<size_t>(e.size) - utf8Length(e.comment);
      size_t chars = utf8Length(text);
      if (chars != stored) ++mended;
      EXPECT_EQ(chars, stored) << e.name;
      // The source size is the one the library records, not that of the UTF-8 text.
      PBORCA_ENTRYINFO info{};
      ASSERT_EQ(orca.info(library, e.name, e.type, info), PBORCA_OK) << e.name;
      EXPECT_EQ(info.lSourceSize, static_cast<int32_t>(stored)) << e.name;
      if (text.size() > stored) ++greek;
      ++checked;
    }
  }
  EXPECT_EQ(checked, 422);
  EXPECT_EQ(mended, 0);
  EXPECT_GT(greek, 0) << "entries whose UTF-8 text is longer than their stored source";
}

TEST_F(CorpusTest, DecodesGreekCommentsAndTextsWithTheCodePage) {
  std::vector<ListedEntry> entries;
  ASSERT_EQ(orca.list(kCorpus + "/afxlib.pbl", entries), PBORCA_OK);
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries[0].name, "dw_afxfilter_list");
  EXPECT_EQ(entries[0].comment,
            "\u0391\u03c0\u03bf\u03b8\u03b7\u03ba\u03b5\u03c5\u03bc\u03ad\u03bd\u03b1 "
            "\u03c6\u03af\u03bb\u03c4\u03c1\u03b1");  // "Saved filters"

  std::string text;
  ASSERT_EQ(orca.exportText(kCorpus + "/openpay.pbl", "OpenPay", PBORCA_APPLICATION, text), PBORCA_OK);
  EXPECT_EQ(text.rfind("forward\r\nglobal type openpay from application\r\nend type\r\n", 0), 0u);
  // A Greek word of a script comment, stored in code page 1253.
  EXPECT_NE(text.find("// \u039c\u03c5\u03c3\u03c4\u03b9\u03ba\u03cc"), std::string::npos);
  PBORCA_ENTRYINFO info{};
  ASSERT_EQ(orca.info(kCorpus + "/openpay.pbl", "openpay", PBORCA_APPLICATION, info), PBORCA_OK);
  EXPECT_STREQ(info.szComments, "Generated Application Object");
  EXPECT_GT(info.lObjectSize, 0);  // openpay.apl
}

}  // namespace
}  // namespace tavimor::testing
