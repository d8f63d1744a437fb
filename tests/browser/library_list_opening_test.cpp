// Opening libraries without PB.INI: PBL files and folders of exported source become the
// library list in the order chosen, the first application entry found the application, else
// a stand-in application; a list that cannot be opened changes nothing.

#include "browser/library_list_opening.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "browser/application_selection.h"
#include "browser/info_window_texts.h"
#include "browser/step_dispatcher.h"
#include "browser/target_selection.h"
#include "load_fixture.h"
#include "platform/command_names.h"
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

TEST_F(LibraryListOpeningTest, AMissingOrUnreadableLibraryLoadsNothing) {
  writeLibraries();
  struct Case {
    const char* what;
    std::vector<std::string> libraries;
    std::string expected;
  };
  const std::string gone = dir.file("gone.pbl");
  const std::string foreign = dir.write("foreign.pbl", std::string(600, 'x'));
  const Case cases[] = {
      {"a missing library", {app, gone}, "Library Missing: " + libraryMissingText(gone)},
      {"a library that cannot be read", {app, foreign}, "ORCA LibraryDirectory Error: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.messages.clear();
    EXPECT_FALSE(OpenLibraries(controller, c.libraries));
    ASSERT_EQ(host.messageLines().size(), 1u);
    EXPECT_TRUE(host.messageLines()[0].starts_with(c.expected)) << host.messageLines()[0];
    EXPECT_TRUE(host.postedSteps.empty());
    EXPECT_TRUE(controller.state.CurrentAppName.empty());
  }
}

TEST_F(LibraryListOpeningTest, LibrariesWithoutAnApplicationOpenAsAStandInNamedAfterTheFirst) {
  writeLibraries();
  const std::string more = library("more", {sourceEntry("u_tool.sru", classSource("u_tool", "nonvisualobject"))});
  ASSERT_TRUE(OpenLibraries(controller, {common, more}));
  ASSERT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
  EXPECT_EQ(controller.state.CurrentAppName, "common");
  EXPECT_TRUE(controller.state.StandInApplication);
  EXPECT_EQ(controller.Libraries, (std::vector<std::string>{common, common, more}));

  LoadApplication(controller);
  ASSERT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
  EXPECT_EQ(host.classTree, "globals\r\n\tglobals\r\nnonvisualobject\r\n\tu_tool\r\nwindow\r\n\tw_base\r\n");
  EXPECT_EQ(controller.state.LastStatusText, "Objects = 3" + standInNote("common"));
  EXPECT_EQ(libraryListCaption(2, "common"),
            "Library List : 2 PBLs (no application object: stand-in application common)");

  // An application of its own makes the next open an ordinary one again.
  ASSERT_TRUE(OpenLibraries(controller, {app, common}));
  EXPECT_FALSE(controller.state.StandInApplication);
}

TEST(StandInApplicationName, IsTheFirstLibrarysNameWithoutExtensions) {
  EXPECT_EQ(standInApplicationName("/apps/pfcmain.pbl"), "pfcmain");
  EXPECT_EQ(standInApplicationName("/apps/PFCApsrv.PBD"), "PFCApsrv");
  EXPECT_EQ(standInApplicationName("/src/pfcmain.pbl.src"), "pfcmain");
  EXPECT_EQ(standInApplicationName("/src/framework/"), "framework");
}

TEST_F(LibraryListOpeningTest, AFileThatCannotBeOpenedLeavesTheLoadedApplicationAsItWas) {
  writeLibraries();
  StepDispatcher dispatcher(controller);
  connectStartSteps(dispatcher);
  ASSERT_TRUE(OpenLibraries(controller, {common, app}));
  LoadApplication(controller);
  ASSERT_NE(object("w_main"), nullptr);
  ASSERT_TRUE(host.classesPaneOpen);

  const std::string foreign = dir.write("foreign.pbl", std::string(600, 'x'));
  const std::string badTarget = dir.write("broken.pbt", "not a target");
  const std::string missingTarget = dir.file("missing.pbt");
  for (const std::string& file :
       {common + ";" + dir.file("gone.pbl"), foreign, badTarget, missingTarget, dir.file("missing.pbw")}) {
    SCOPED_TRACE(file);
    host.messages.clear();
    host.postedSteps.clear();
    dispatcher.openTargetCommand(file);
    for (int step : std::vector<int>(host.postedSteps)) dispatcher.runStep(step);
    EXPECT_EQ(host.messages.size(), 1u) << ::testing::PrintToString(host.messageLines());
    EXPECT_TRUE(host.classesPaneOpen);
    EXPECT_NE(object("w_main"), nullptr);
    EXPECT_EQ(controller.state.CurrentAppName, "demo");
    EXPECT_NE(host.commandEnabled[command::RefreshApplication1], false);
    EXPECT_TRUE(controller.state.PendingTargetFile.empty());
    EXPECT_EQ(host.selectPaneOpens, 0) << "no selection the user did not ask for";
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
