#include "browser/application_selection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "browser/step_dispatcher.h"
#include "pbaccess/pb_ini.h"
#include "support/selection_fixture.h"

namespace tavimor {
namespace {

using testing::ScratchDir;

// PB.INI at C:\PB6 (found through IniPath), two libraries of "myapp" that exist in other
// letter case, and one application whose second library is missing.
class ApplicationSelectionTest : public testing::SelectionTest {
 protected:
  ApplicationSelectionTest() {
    writeOnC("Apps/Main.PBL", "pbl");
    writeOnC("Apps/Shared.pbl", "pbl");
    pbIniText =
        "[Application]\r\nAppName=MyApp\r\nAppLib=C:\\APPS\\MAIN.PBL\r\n"
        "$c:\\apps\\main.pbl(myapp)=c:\\apps\\main.pbl;C:\\Apps\\SHARED.PBL\r\n"
        "$c:\\apps\\main.pbl(gaps)=c:\\apps\\main.pbl;;c:\\apps\\shared.pbl\r\n"
        "$c:\\apps\\gone.pbl(lost)=c:\\apps\\gone.pbl\r\n";
    pbIniFile = writeOnC("PB6/PB.INI", pbIniText);
    controller.settings.IniPrecedence = "user";
    controller.settings.IniPath = "C:\\pb6";
  }

  void recordLastApplication(const std::string& name, const std::string& library) {
    dir.write("tavimor.ini", "[StartUp]\r\nAppName=" + name + "\r\nAppLib=" + library + "\r\n");
  }

  std::string pbIniText;
  std::string pbIniFile;
};

TEST_F(ApplicationSelectionTest, WithoutLibraryAccessNothingChanges) {
  controller.state.LibraryAccessReady = false;
  controller.ObjectManager = std::make_unique<TObjectManager>();
  TObjectManager* before = controller.ObjectManager.get();
  BeginApplicationSelection(controller, true);
  EXPECT_EQ(host.messageLines(), std::vector<std::string>{"ORCA LoadLibrary Failed: The ORCA DLL must be successfully "
                                                          "loaded prior or proceeding in Tavimor."});
  EXPECT_EQ(controller.ObjectManager.get(), before);
  EXPECT_TRUE(controller.state.FirstSelection);
  EXPECT_EQ(host.selectPaneOpens, 0);
}

TEST_F(ApplicationSelectionTest, NoPbIniFoundLeavesANewEmptyModel) {
  controller.settings.IniPrecedence = "pb";  // no registry, no WIN.INI, no pb.ini on the search path
  controller.ObjectManager = std::make_unique<TObjectManager>();
  controller.ObjectManager->NewLibObject();
  BeginApplicationSelection(controller, true);
  EXPECT_EQ(host.messageLines(), std::vector<std::string>{"PB.INI File Missing: The PB.INI file could not be found."});
  ASSERT_TRUE(controller.ObjectManager);
  EXPECT_EQ(controller.ObjectManager->count(), 0);
  EXPECT_EQ(host.selectPaneOpens, 0);
}

TEST_F(ApplicationSelectionTest, SelectOptionOpensThePane) {
  for (const char* option : {"select", "Last", "anything"}) {
    controller.settings.StartUpOption = option;
    controller.state.FirstSelection = true;
    host.selectPaneOpens = 0;
    BeginApplicationSelection(controller, true);
    EXPECT_EQ(host.selectPaneOpens, 1) << option;
    EXPECT_FALSE(controller.state.FirstSelection);
  }
  EXPECT_TRUE(std::filesystem::equivalent(controller.state.PbIniPath, pbIniFile));  // C:\pb6\pb.ini in the prefix
  EXPECT_FALSE(host.commandEnabled["RefreshApplication1"]);
  EXPECT_FALSE(host.commandEnabled["tbRefreshBtn"]);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(host.postedSteps.empty());
}

TEST_F(ApplicationSelectionTest, QuotedAppPathsValueLosesItsQuote) {
  controller.settings.IniPrecedence = "pb";
  dir.write("prefix/system.reg",
            "WINE REGISTRY Version 2\n\n[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\App Paths\\\\pb60.exe] "
            "1\n@=\"\\\"C:\\\\PB6\\\\PB60.EXE\\\"\"\n");
  BeginApplicationSelection(controller, false);
  EXPECT_TRUE(std::filesystem::equivalent(controller.state.PbIniPath, pbIniFile));
  EXPECT_EQ(host.selectPaneOpens, 1);
}

TEST_F(ApplicationSelectionTest, LastApplicationOpensAndStartsTheLoad) {
  controller.settings.StartUpOption = "last";
  recordLastApplication("myapp", "c:\\apps\\main.pbl");
  BeginApplicationSelection(controller, true);
  EXPECT_TRUE(host.messages.empty()) << host.messageLines()[0];
  EXPECT_EQ(host.postedSteps, std::vector<int>{kStepLoadApplication});
  EXPECT_EQ(controller.Libraries,
            (std::vector<std::string>{"c:\\apps\\main.pbl", "c:\\apps\\main.pbl", "C:\\Apps\\SHARED.PBL"}));
  EXPECT_EQ(controller.state.CurrentAppName, "myapp");
  EXPECT_EQ(controller.state.CurrentAppLibrary, "c:\\apps\\main.pbl");
  EXPECT_EQ(controller.state.CurrentAppTitle, "c:\\apps\\main.pbl(myapp)");
  EXPECT_TRUE(host.commandEnabled["RefreshApplication1"]);
  EXPECT_TRUE(host.commandEnabled["tbRefreshBtn"]);
  EXPECT_EQ(host.selectPaneOpens, 0);

  // Only the first selection follows the option.
  BeginApplicationSelection(controller, controller.state.FirstSelection);
  EXPECT_EQ(host.selectPaneOpens, 1);
}

TEST_F(ApplicationSelectionTest, CurrentApplicationComesFromPbIni) {
  controller.settings.StartUpOption = "current";
  BeginApplicationSelection(controller, true);
  EXPECT_EQ(controller.state.CurrentAppName, "MyApp");
  EXPECT_EQ(controller.Libraries,
            (std::vector<std::string>{"C:\\APPS\\MAIN.PBL", "c:\\apps\\main.pbl", "C:\\Apps\\SHARED.PBL"}));
  EXPECT_EQ(host.postedSteps, std::vector<int>{kStepLoadApplication});
  EXPECT_EQ(settingsValue("AppName"), "MyApp");  // remembered as the last application
}

TEST_F(ApplicationSelectionTest, LastWithNothingRecordedAsksAboutTheEmptyLibrary) {
  controller.settings.StartUpOption = "last";
  BeginApplicationSelection(controller, true);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, cleanupQuestion("", "", false));
  EXPECT_EQ(host.postedSteps, std::vector<int>{kStepSelectApplication});
  EXPECT_TRUE(controller.Libraries.empty());
  EXPECT_EQ(ScratchDir::read(pbIniFile), pbIniText);  // answered No by default

  // kStepSelectApplication comes back with the flag cleared, so the pane follows.
  BeginApplicationSelection(controller, controller.state.FirstSelection);
  EXPECT_EQ(host.selectPaneOpens, 1);
}

TEST_F(ApplicationSelectionTest, LastWithAMissingPbIniOpensTheOwnLibraryAlone) {
  controller.settings.StartUpOption = "last";
  controller.settings.IniPath = "c:\\nowhere";
  recordLastApplication("myapp", "C:\\Apps\\Main.pbl");
  BeginApplicationSelection(controller, true);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(controller.Libraries, (std::vector<std::string>{"C:\\Apps\\Main.pbl", "C:\\Apps\\Main.pbl"}));
  EXPECT_EQ(host.postedSteps, std::vector<int>{kStepLoadApplication});
}

TEST_F(ApplicationSelectionTest, AMissingLibraryStopsTheCheckThere) {
  controller.state.PbIniPath = pbIniFile;
  host.answers = {MsgAnswer::No};
  OpenApplication(controller, "gaps", "c:\\apps\\main.pbl");
  // main.pbl exists, the empty library does not; shared.pbl is never looked at.
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, cleanupQuestion("gaps", "", false));
  EXPECT_EQ(host.postedSteps, std::vector<int>{kStepSelectApplication});
  EXPECT_EQ(ScratchDir::read(pbIniFile), pbIniText);

  // A missing key: the library is listed twice and only the second entry is tested.
  host.answers = {MsgAnswer::Yes};
  OpenApplication(controller, "nokey", "c:\\apps\\absent.pbl");
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[1].text, cleanupQuestion("nokey", "c:\\apps\\absent.pbl", false));
  EXPECT_EQ(ScratchDir::read(pbIniFile), pbIniText);  // nothing to delete

  // Yes removes the application's own entry.
  host.answers = {MsgAnswer::Yes};
  OpenApplication(controller, "lost", "c:\\apps\\gone.pbl");
  std::string expected = pbIniText;
  std::string line = "$c:\\apps\\gone.pbl(lost)=c:\\apps\\gone.pbl\r\n";
  expected.erase(expected.find(line), line.size());
  EXPECT_EQ(ScratchDir::read(pbIniFile), expected);
  EXPECT_EQ(host.postedSteps,
            (std::vector<int>{kStepSelectApplication, kStepSelectApplication, kStepSelectApplication}));
  EXPECT_TRUE(controller.Libraries.empty());
}

TEST_F(ApplicationSelectionTest, RefreshReloadsTheSameApplication) {
  controller.state.PbIniPath = pbIniFile;
  OpenApplication(controller, "myapp", "c:\\apps\\main.pbl");
  std::vector<std::string> libraries = controller.Libraries;
  controller.ObjectManager = std::make_unique<TObjectManager>();
  controller.GlobalsObject = controller.ObjectManager->NewLibObject();
  controller.Entries.push_back({"globals", nullptr, controller.GlobalsObject});
  controller.CurrentScriptObject = controller.GlobalsObject;
  controller.ScriptHistory = {controller.GlobalsObject};
  host.classesPaneOpen = true;
  bool paneClosedBeforePump = false;
  host.onPump = [&] { paneClosedBeforePump = !host.classesPaneOpen; };
  std::filesystem::remove(pbIniFile);  // PB.INI is not read again
  host.postedSteps.clear();

  RefreshApplication(controller);
  EXPECT_EQ(host.classesPaneCloses, 1);
  EXPECT_TRUE(paneClosedBeforePump);
  EXPECT_FALSE(controller.ObjectManager);
  EXPECT_EQ(controller.GlobalsObject, nullptr);
  EXPECT_EQ(controller.Entries[0].Object, nullptr);
  // Nothing keeps pointing into the freed model.
  EXPECT_EQ(controller.CurrentScriptObject, nullptr);
  EXPECT_TRUE(controller.ScriptHistory.empty());
  EXPECT_EQ(controller.Libraries, libraries);
  EXPECT_EQ(host.postedSteps, std::vector<int>{kStepLoadApplication});
}

TEST_F(ApplicationSelectionTest, NothingHappensWhileBusy) {
  StepDispatcher dispatcher(controller);
  connectApplicationSelection(dispatcher);
  controller.ObjectManager = std::make_unique<TObjectManager>();
  TObjectManager* model = controller.ObjectManager.get();
  controller.state.Busy = true;
  host.classesPaneOpen = true;

  BeginApplicationSelection(controller, true);
  RefreshApplication(controller);
  dispatcher.runStep(kStepSelectApplication);  // reached anyway, e.g. through a pump

  EXPECT_EQ(controller.ObjectManager.get(), model);
  EXPECT_TRUE(controller.state.FirstSelection);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(host.selectPaneOpens, 0);
  EXPECT_TRUE(host.postedSteps.empty());

  controller.state.Busy = false;
  dispatcher.runStep(kStepSelectApplication);
  EXPECT_EQ(host.selectPaneOpens, 1);
}

}  // namespace
}  // namespace tavimor
