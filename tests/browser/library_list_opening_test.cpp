// Opening libraries without PB.INI: PBL files and folders of exported source become the
// library list in the order chosen, the first application entry found the application.

#include "browser/library_list_opening.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "browser/application_selection.h"
#include "browser/step_dispatcher.h"
#include "browser/target_selection.h"
#include "load_fixture.h"
#include "settings/settings_store.h"

namespace tavimor::testing {
namespace {

class LibraryListOpeningTest : public LoadTest {
 protected:
  LibraryListOpeningTest() {
    controller.state.SettingsPath = dir.file("tavimor.ini");
    EXPECT_TRUE(bindLibraryAccess(controller));
  }

  // w_base alone, then demo with w_main (from w_base).
  void writeLibraries() {
    common = library("common", {sourceEntry("w_base.srw", classSource("w_base", "window"))});
    app = library("app", {sourceEntry("demo.sra", applicationSource("demo")),
                          sourceEntry("w_main.srw", classSource("w_main", "w_base"))});
  }

  std::string common, app;
};

TEST_F(LibraryListOpeningTest, TheFirstLibraryWithAnApplicationGivesItAndTheListKeepsTheOrderChosen) {
  writeLibraries();
  OpenTargetFile(controller, common + ";" + app);  // as the file dialog hands two files over
  ASSERT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
  EXPECT_EQ(controller.state.CurrentAppName, "demo");
  EXPECT_EQ(controller.Libraries, (std::vector<std::string>{app, common, app}));
  EXPECT_EQ(host.postedSteps, std::vector<int>{kStepLoadApplication});
  EXPECT_EQ(ReadLastTarget(controller.settingsContext()), common + ";" + app);

  LoadApplication(controller);
  EXPECT_NE(object("w_main"), nullptr);
  EXPECT_NE(host.classTree.find("\t\tw_main"), std::string::npos) << host.classTree;
}

TEST_F(LibraryListOpeningTest, TheLastStartUpOptionOpensTheRememberedListAgain) {
  writeLibraries();
  ASSERT_TRUE(OpenLibraries(controller, {common, app}));
  controller.state.CurrentAppName.clear();
  controller.Libraries.clear();
  host.postedSteps.clear();

  controller.settings.StartUpOption = "last";
  BeginApplicationSelection(controller, true);
  ASSERT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
  EXPECT_EQ(controller.state.CurrentAppName, "demo");
  EXPECT_EQ(controller.Libraries, (std::vector<std::string>{app, common, app}));
  EXPECT_EQ(host.postedSteps, std::vector<int>{kStepLoadApplication});
}

TEST_F(LibraryListOpeningTest, LibrariesWithoutAnApplicationOrAMissingOneLoadNothing) {
  writeLibraries();
  struct Case {
    const char* what;
    std::vector<std::string> libraries;
    std::string expected;
  };
  const std::string gone = dir.file("gone.pbl");
  const Case cases[] = {
      {"no application entry", {common}, "Open Libraries: None of the chosen libraries holds an application object."},
      {"a missing library", {app, gone}, "Library Missing: " + libraryMissingText(gone)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.messages.clear();
    EXPECT_FALSE(OpenLibraries(controller, c.libraries));
    EXPECT_EQ(host.messageLines(), std::vector<std::string>{c.expected});
    EXPECT_TRUE(host.postedSteps.empty());
    EXPECT_TRUE(controller.state.CurrentAppName.empty());
  }
}

TEST_F(LibraryListOpeningTest, AFolderOfExportedSourceIsALibraryOfItsOwn) {
  const std::string folder = dir.file("source");
  std::filesystem::create_directories(folder);
  dir.write("source/demo.sra", exportedFile("demo.sra", "", applicationSource("demo")));
  dir.write("source/w_main.srw", exportedFile("w_main.srw", "main window", classSource("w_main", "window")));
  EXPECT_EQ(libraryListArgument({"/s", folder, "notes.txt"}), folder);

  OpenTargetFile(controller, folder);
  ASSERT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
  EXPECT_EQ(controller.Libraries, (std::vector<std::string>{folder, folder}));
  LoadApplication(controller);
  EXPECT_NE(object("w_main"), nullptr);
}

TEST(LibraryListText, NamesOnlyLibrariesAndFolders) {
  EXPECT_TRUE(isLibraryListText("/apps/a.pbl"));
  EXPECT_TRUE(isLibraryListText("/apps/a.PBL;/apps/b.pbd"));
  EXPECT_FALSE(isLibraryListText("/apps/a.pbt"));
  EXPECT_FALSE(isLibraryListText("/apps/a.pbl;/apps/w.pbw"));
  EXPECT_FALSE(isLibraryListText(""));
  EXPECT_EQ(libraryListOf("/apps/x/../a.pbl;/apps/b.pbl"), (std::vector<std::string>{"/apps/a.pbl", "/apps/b.pbl"}));
}

}  // namespace
}  // namespace tavimor::testing
