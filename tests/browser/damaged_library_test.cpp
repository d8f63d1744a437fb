// Damaged libraries met by a load: a library file that is there but cannot be read is
// reported as damaged, not as missing; with SkipDamagedEntries an entry that cannot be read
// is left out instead of cancelling the load.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "load_fixture.h"

namespace tavimor::testing {
namespace {

class DamagedLibraryTest : public LoadTest {
 protected:
  std::vector<PblWriterEntry> demoEntries() const {
    return {sourceEntry("demo.sra", applicationSource("demo")),
            sourceEntry("w_main.srw", classSource("w_main", "window"))};
  }

  // demo, w_good and w_bad, whose text (longer than one data block) has its second block's
  // signature broken: the directory reads, the export of w_bad fails with -4.
  std::string libraryWithADamagedEntry(const std::string& name, bool damaged = true) {
    std::string padding;
    while (padding.size() < 1200) padding += "// padding line of the script\r\n";
    const std::vector<PblWriterEntry> entries{
        sourceEntry("demo.sra", applicationSource("demo")), sourceEntry("w_good.srw", classSource("w_good", "window")),
        sourceEntry("w_bad.srw", classSource("w_bad", "window", "ii_x", padding))};
    PblImage image = buildFixture(entries, ansiLibrary());
    if (damaged) image.bytes[image.dataOffsets[2] + 512] = 'X';
    return dir.write(name, image.bytes);
  }

  std::vector<std::string> captions() const {
    std::vector<std::string> result;
    for (const RecordedMessage& m : host.messages) result.push_back(m.caption);
    return result;
  }
};

struct LibraryDamage {
  const char* name;
  void (*apply)(std::string& bytes);
};

TEST_F(DamagedLibraryTest, AnUnreadableLibraryThatIsThereIsReportedAsDamaged) {
  const std::vector<LibraryDamage> damages{
      {"truncated", [](std::string& b) { b.resize(100); }},
      {"header byte flipped", [](std::string& b) { b[0] = static_cast<char>(b[0] ^ 0x20); }},
      {"not a library", [](std::string& b) { b = "This is not a library.\r\n"; }},
  };
  const std::string first = library("first", demoEntries());
  for (const LibraryDamage& damage : damages) {
    SCOPED_TRACE(damage.name);
    std::string bytes =
        buildFixture({sourceEntry("w_other.srw", classSource("w_other", "window"))}, ansiLibrary()).bytes;
    damage.apply(bytes);
    const std::string damaged = dir.write(std::string(damage.name) + ".pbl", bytes);
    useApplication("demo", {first, damaged});
    host.messages.clear();
    host.postedSteps.clear();
    load();

    EXPECT_EQ(host.messageLines(), std::vector<std::string>{"ORCA LibraryDirectory Error: The PBL named \"" + damaged +
                                                            "\" could not be read: it is damaged or is not a "
                                                            "PowerBuilder library (ORCA result -4)."});
    // The consequence is that of a missing library: nothing is loaded.
    EXPECT_TRUE(controller.Entries.empty());
    EXPECT_EQ(host.classesPaneCreations, 0);
  }
}

TEST_F(DamagedLibraryTest, ALibraryThatIsNotThereIsStillReportedAsMissing) {
  const std::string gone = dir.file("gone.pbl");
  useApplication("demo", {library("first", demoEntries()), gone});
  load();
  EXPECT_EQ(host.messageLines(),
            std::vector<std::string>{"ORCA LibraryDirectory Error: The PBL named \"" + gone +
                                     "\" was not found. Perhaps the file has been moved or deleted."});
}

TEST_F(DamagedLibraryTest, ADamagedEntryCancelsTheLoadUnlessSkipped) {
  const std::string path = libraryWithADamagedEntry("damaged.pbl");
  useApplication("demo", {path});
  load();
  EXPECT_EQ(captions(), std::vector<std::string>{"Library Export Failed!"});
  EXPECT_EQ(host.classesPaneCreations, 0);

  host.messages.clear();
  controller.settings.SkipDamagedEntries = true;
  load();
  ASSERT_EQ(host.messages.size(), 1u) << ::testing::PrintToString(host.messageLines());
  EXPECT_EQ(host.messages[0].caption, "Damaged Entries");
  EXPECT_EQ(host.messages[0].text,
            "These entries could not be read and were left out:\r\nw_bad in " + path + " (ORCA result -4)");
  EXPECT_EQ(entryNames(), (std::vector<std::string>{"demo", "globals", "w_good"}));
  EXPECT_EQ(host.classesPaneCreations, 1);
  EXPECT_EQ(host.classTree.find("w_bad"), std::string::npos) << host.classTree;
  EXPECT_FALSE(controller.state.CancelRequested);
}

TEST_F(DamagedLibraryTest, ATooSmallMaxObjectSizeCancelsWhateverTheSetting) {
  useApplication("demo", {libraryWithADamagedEntry("damaged.pbl")});
  controller.settings.SkipDamagedEntries = true;
  controller.settings.MaxObjectSize = 20;
  load();
  EXPECT_EQ(captions(), std::vector<std::string>{"Library Export Failed!"});
  EXPECT_NE(host.messages[0].text.find("return code from Library Export was: -10."), std::string::npos);
  EXPECT_EQ(host.classesPaneCreations, 0);
}

TEST_F(DamagedLibraryTest, AnEntryDamagedAfterTheLoadIsNamedAndTakenAsAFailedParse) {
  const std::string path = libraryWithADamagedEntry("later.pbl", false);
  useApplication("demo", {path});
  controller.settings.SkipDamagedEntries = true;
  load();
  ASSERT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
  TpLibObject* bad = object("w_bad");
  ASSERT_NE(bad, nullptr);
  ASSERT_FALSE(bad->Parsed);

  libraryWithADamagedEntry("later.pbl");
  EnsureParsed(controller, *bad);
  EXPECT_EQ(host.messageLines(),
            std::vector<std::string>{"Damaged Entries: This entry could not be read:\r\nw_bad in " + path +
                                     " (ORCA result -4)"});
  EXPECT_TRUE(bad->Parsed);
  EXPECT_FALSE(controller.state.CancelRequested);
  EXPECT_TRUE(controller.DamagedEntries.empty());
}

}  // namespace
}  // namespace tavimor::testing
