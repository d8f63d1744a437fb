// The recent applications of the settings file: recorded with the last application in the
// one write, most recent first, nine kept, the section written whole.

#include "settings/recent_applications.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/profile_file.h"
#include "settings/settings_store.h"
#include "settings_fixture.h"

namespace tavimor::testing {
namespace {

using Paths = std::vector<std::string>;

// Records targets the way the program does, through WriteLastApplication. The application name and
// library stay fixed, so only the target decides what enters the list.
class RecentApplicationsStore : public SettingsStore {
 protected:
  void open(const std::string& lastTarget) {
    ASSERT_TRUE(WriteLastApplication(controller.settingsContext(), "app", "/w/app.pbl", lastTarget));
  }
  Paths recent() { return ReadRecentApplications(controller.settingsContext()); }
};

TEST_F(RecentApplicationsStore, EachOpenFromAFilePutsItFirstOnceAndNineAreKept) {
  open("/w/a.pbsln");
  open("/w/b.pbt");
  // Opening the first file again moves it to the front instead of listing it twice.
  open("/w/a.pbsln");
  EXPECT_EQ(recent(), (Paths{"/w/a.pbsln", "/w/b.pbt"}));
  open("");  // an application of PB.INI is no file to reopen
  EXPECT_EQ(recent(), (Paths{"/w/a.pbsln", "/w/b.pbt"}));
  // Nine new files push out both earlier entries, leaving t9 first and t1 last.
  for (int i = 1; i <= 9; ++i) open("/w/t" + std::to_string(i) + ".pbproj");
  const Paths kept = recent();
  ASSERT_EQ(kept.size(), 9u);
  EXPECT_EQ(kept.front(), "/w/t9.pbproj");
  EXPECT_EQ(kept.back(), "/w/t1.pbproj");
}

TEST_F(RecentApplicationsStore, TheSectionIsWrittenWholeAndTheRestOfTheFileStays) {
  writeFile(
      "[StartUp]\r\nMDI=1\r\n[RecentApplications]\r\nRecent3=/w/old.pbw\r\nStray=1\r\nRecent12=/w/x.pbt\r\n"
      "[Layouts]\r\nx=1\r\n");
  open("/w/my libs/a.pbl;/w/b.pbl");
  const ProfileDocument doc = ProfileDocument::load(path());
  // The old Recent3 moves up to Recent2 behind the new entry. Stray and Recent12 vanish because
  // the section is replaced as a whole, and 12 lies beyond the nine that are read.
  EXPECT_EQ(doc.sectionKeys("RecentApplications"), (Paths{"Recent1", "Recent2"}));
  EXPECT_EQ(recent(), (Paths{"/w/my libs/a.pbl;/w/b.pbl", "/w/old.pbw"}));
  EXPECT_EQ(doc.readInt("StartUp", "MDI", 0), 1);
  EXPECT_EQ(doc.readString("StartUp", "LastTarget", ""), "/w/my libs/a.pbl;/w/b.pbl");
  EXPECT_EQ(doc.readInt("Layouts", "x", 0), 1);
}

TEST_F(RecentApplicationsStore, PathsThatCannotStandOnOneLineAreNotRemembered) {
  open("/w/a.pbt");
  // Written as it is, this path would start a second StartUp section and set a key in it. The
  // write still succeeds, but the list stays as it was.
  open("/w/evil\r\n[StartUp]\r\nAppName=x.pbt");
  EXPECT_EQ(recent(), Paths{"/w/a.pbt"});
  EXPECT_EQ(ProfileDocument::load(path()).sectionNames(), (Paths{"StartUp", "RecentApplications"}));
}

TEST_F(RecentApplicationsStore, ARefusedWriteIsReportedOnceAndChangesNothing) {
  open("/w/a.pbt");
  // The file stays readable, so the list can be read back after the refused write to show that
  // nothing changed.
  ASSERT_EQ(::chmod(path().c_str(), 0444), 0);
  EXPECT_FALSE(WriteLastApplication(controller.settingsContext(), "b", "/w/b.pbl", "/w/b.pbt"));
  expectOneWriteRefusal();
  EXPECT_EQ(recent(), Paths{"/w/a.pbt"});
}

}  // namespace
}  // namespace tavimor::testing
