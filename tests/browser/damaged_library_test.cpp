// Damaged libraries met by a load: a library file that is there but cannot be read is
// reported as damaged, not as missing.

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

}  // namespace
}  // namespace tavimor::testing
