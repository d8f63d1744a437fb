// Round trip through the PBL writer: texts exported by our ORCA library, packed into a new
// library (ANSI and Unicode) and read back, come out the same.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "orca/entry_types.h"
#include "orca/exported_source.h"
#include "support/orca_client.h"
#include "support/pbl_fixture.h"

namespace tavimor::testing {
namespace {

struct ExportedEntry {
  ListedEntry listed;
  std::string text;
};

// Everything a library holds, as our ORCA library gives it.
std::vector<ExportedEntry> readAll(OrcaClient& orca, const std::string& path) {
  std::vector<ExportedEntry> out;
  std::vector<ListedEntry> entries;
  EXPECT_EQ(orca.list(path, entries), PBORCA_OK) << path;
  for (const ListedEntry& e : entries) {
    ExportedEntry x{e, {}};
    EXPECT_EQ(orca.exportText(path, e.name, e.type, x.text), PBORCA_OK) << e.name;
    out.push_back(std::move(x));
  }
  return out;
}

// Packs the entries as exported files would give them: header lines added, then read the
// way pblpack reads a file.
std::vector<PblWriterEntry> packAsExportedFiles(const std::vector<ExportedEntry>& entries) {
  std::vector<PblWriterEntry> packed;
  for (const ExportedEntry& e : entries) {
    std::string fileName = e.listed.name + "." + std::string(orca::sourceExtension(e.listed.type));
    orca::ExportedSource source = orca::splitExportedSource(exportedFile(fileName, e.listed.comment, e.text));
    packed.push_back(sourceEntry(fileName, source.text, source.comment, static_cast<uint32_t>(e.listed.created)));
  }
  return packed;
}

void expectSame(const std::vector<ExportedEntry>& before, const std::vector<ExportedEntry>& after) {
  ASSERT_EQ(before.size(), after.size());
  for (size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(before[i].listed.name);
    EXPECT_EQ(after[i].listed.name, before[i].listed.name);
    EXPECT_EQ(after[i].listed.type, before[i].listed.type);
    EXPECT_EQ(after[i].listed.created, before[i].listed.created);
    EXPECT_EQ(after[i].listed.comment, before[i].listed.comment);
    EXPECT_EQ(after[i].text, before[i].text);
  }
}

class RoundTripTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(orca.ready()) << orca.error();
    orca.setCodePage(1253);
  }
  PblWriterOptions options() const { return GetParam() ? unicodeLibrary() : ansiLibrary(1253); }
  ScratchDir dir;
  OrcaClient orca;
};

TEST_P(RoundTripTest, FixtureTextsComeBackTheSame) {
  std::string original = writeFixture(
      dir, "original.pbl",
      {sourceEntry("w_main.srw", "forward\r\nglobal type w_main from window\r\nend type\r\n// \u03b1\u03b2\u03b3\r\n",
                   "\u039a\u03cd\u03c1\u03b9\u03bf", 100),
       sourceEntry("d_list.srd", "release 6;\r\ndatawindow()\r\n", "", 200),
       sourceEntry("f_go.srf", "global function integer f_go ()\r\nreturn 1\r\nend function\r\n", "go", 300)},
      ansiLibrary(1253));
  std::vector<ExportedEntry> before = readAll(orca, original);
  ASSERT_EQ(before.size(), 3u);
  std::string packed = writeFixture(dir, "packed.pbl", packAsExportedFiles(before), options());
  expectSame(before, readAll(orca, packed));
}

TEST_P(RoundTripTest, CorpusTextsComeBackTheSame) {
  std::string corpus = std::string(TAVIMOR_CORPUS_DIR) + "/openpay";
  if (!std::filesystem::exists(corpus)) GTEST_SKIP() << "corpus not found at " << corpus;
  int compared = 0;
  for (const auto& item : std::filesystem::directory_iterator(corpus)) {
    if (item.path().extension() != ".pbl") continue;
    SCOPED_TRACE(item.path().filename().string());
    std::vector<ExportedEntry> before = readAll(orca, item.path().string());
    // Pack what the library holds directly; comments may hold line ends, which an
    // exported file's comment line cannot.
    std::vector<PblWriterEntry> packed;
    for (const ExportedEntry& e : before)
      packed.push_back(sourceEntry(e.listed.name + "." + std::string(orca::sourceExtension(e.listed.type)), e.text,
                                   e.listed.comment, static_cast<uint32_t>(e.listed.created)));
    std::string path = writeFixture(dir, item.path().filename().string(), packed, options());
    expectSame(before, readAll(orca, path));
    compared += static_cast<int>(before.size());
  }
  EXPECT_EQ(compared, 422);
}

INSTANTIATE_TEST_SUITE_P(Flavours, RoundTripTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Unicode" : "Ansi"); });

}  // namespace
}  // namespace tavimor::testing
