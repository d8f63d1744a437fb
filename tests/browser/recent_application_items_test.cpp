// File > Recent Applications: an item per remembered application, named by its files, the
// path in its tip, greyed when a file it names is gone; and what opening records there.

#include "browser/recent_application_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/application_selection.h"
#include "browser/target_selection.h"
#include "settings/recent_applications.h"
#include "support/scratch_dir.h"
#include "support/selection_fixture.h"

namespace tavimor {
namespace {

using testing::ScratchDir;

// The captions number the items from 1 behind an "&", which makes the digit the access key. In an
// entry of several files ";" separates the paths: the caption joins the file names with ", " and
// the tip puts one full path on a line.
TEST(RecentApplicationItems, EachNamesItsFilesWithThePathInItsTipAndGreysWhatIsGone) {
  ScratchDir dir;
  const std::string solution = dir.write("all.pbsln", "<Solution/>");
  const std::string a = dir.write("a.pbl", "pbl");
  const std::string b = dir.write("b.pbl", "pbl");
  const std::vector<RecentApplicationItem> items =
      recentApplicationItems({solution, a + ";" + b, dir.file("gone.pbt"), a + ";" + dir.file("gone.pbl")});
  ASSERT_EQ(items.size(), 4u);
  struct Expected {
    const char* caption;
    std::string tip;
    bool available;
  } expected[] = {
      {"&1 all.pbsln", solution, true},
      {"&2 a.pbl, b.pbl", a + "\n" + b, true},
      {"&3 gone.pbt", dir.file("gone.pbt"), false},
      {"&4 a.pbl, gone.pbl", a + "\n" + dir.file("gone.pbl"), false},
  };
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].caption, expected[i].caption);
    EXPECT_EQ(items[i].tip, expected[i].tip);
    EXPECT_EQ(items[i].available, expected[i].available) << items[i].caption;
  }
  // The item keeps the entry as it was remembered, separators included, so it can be handed back
  // for opening.
  EXPECT_EQ(items[1].path, a + ";" + b);
  EXPECT_TRUE(recentApplicationItems({}).empty());
}

class RecentApplicationsOpening : public testing::SelectionTest {};

TEST_F(RecentApplicationsOpening, TargetsAndLibraryListsOpenedAreRememberedAndAnItemReopensItsApplication) {
  controller.settings.IniPrecedence = "pb";
  // The target names its library without a directory; the file lies beside the target.
  dir.write("pay.pbl", "pbl");
  const std::string target = dir.write("pay.pbt", "appname \"pay\";\r\nLibList \"pay.pbl\";\r\n");
  OpenTargetFile(controller, target);
  ASSERT_EQ(controller.state.CurrentAppName, "pay");
  const std::vector<RecentApplicationItem> items =
      recentApplicationItems(ReadRecentApplications(controller.settingsContext()));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].path, target);

  // Cleared so that the name found below must come from the reopening and not from the first
  // opening.
  controller.state.CurrentAppName.clear();
  OpenTargetFile(controller, items[0].path);
  EXPECT_EQ(controller.state.CurrentAppName, "pay");
  // Opening the same target again leaves one entry, not two.
  EXPECT_EQ(ReadRecentApplications(controller.settingsContext()), std::vector<std::string>{target});
}

}  // namespace
}  // namespace tavimor
