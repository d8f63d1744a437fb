// Opening targets and workspaces: a workspace offers its targets in the Select Application
// pane, a target opens at once; the libraries are checked without any PB.INI step; the last
// one opens again at start-up; one asked for while an operation runs waits for its end.

#include "browser/target_selection.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "browser/application_selection.h"
#include "browser/operation.h"
#include "browser/step_dispatcher.h"
#include "pbaccess/target_file.h"
#include "support/selection_fixture.h"

namespace tavimor {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;

// A workspace ws/all.pbw with the targets pay (default) and tools; no PB.INI anywhere.
class TargetSelectionTest : public testing::SelectionTest {
 protected:
  TargetSelectionTest() {
    controller.settings.IniPrecedence = "pb";
    for (const char* file : {"ws/pay/pay.pbl", "ws/pay/Common.PBL", "ws/tools/tools.pbl"}) touch(file);
    dir.write("ws/pay/pay.pbt",
              "appname \"pay\";\r\napplib \"pay.pbl\";\r\nLibList \"pay.pbl;common.pbl;old.pbd\";\r\n");
    dir.write("ws/tools/tools.pbt", "appname \"tools\";\r\nLibList \"tools.pbl;..\\\\pay\\\\gone.pbl\";\r\n");
    dir.write("ws/all.pbw",
              "Save Format v3.0(19990112)\r\n@begin Targets\r\n 0 \"tools\\\\tools.pbt\";\r\n 1 \"pay\\\\pay.pbt\";\r\n"
              "@end;\r\nDefaultTarget \"pay\\\\pay.pbt\";\r\n");
  }

  void touch(const std::string& relative) {
    fs::create_directories(fs::path(dir.file(relative)).parent_path());
    dir.write(relative, "pbl");
  }
  void open(const std::string& relative) {
    controller.state.PendingTargetFile = dir.file(relative);
    BeginApplicationSelection(controller, true);
  }

  const std::string pay = dir.file("ws/pay/pay.pbl");
};

TEST(TargetFileArgument, TheFirstTargetOrWorkspaceMadeAbsolute) {
  const std::string cwd = fs::current_path().string();
  EXPECT_EQ(targetFileArgument({"/s", "lib.pbl", "ws/All.PBW", "b.pbt"}), cwd + "/ws/All.PBW");
  EXPECT_EQ(targetFileArgument({"lib.pbl", "ws/all.pbsln"}), cwd + "/ws/all.pbsln");
  EXPECT_EQ(targetFileArgument({"/w/app.PBPROJ", "b.pbt"}), "/w/app.PBPROJ");
  EXPECT_EQ(targetFileArgument({"/tmp/x/../app.pbt"}), "/tmp/app.pbt");
  EXPECT_EQ(targetFileArgument({"/S", "lib.pbl"}), "");
  EXPECT_EQ(targetFileArgument({}), "");
}

TEST(OpenTargetFilter, ItsFirstFilterShowsEveryKindOfFileThatOpens) {
  const std::string filter = kOpenTargetFilter;
  const std::string first = filter.substr(0, filter.find(";;"));
  for (const char* file : {"a.pbsln", "a.pbproj", "a.pbw", "a.pbt", "a.pbl", "a.pbd"}) {
    const std::string pattern = "*" + std::string(file).substr(1);
    const size_t at = first.find(pattern);
    ASSERT_NE(at, std::string::npos) << file;
    EXPECT_TRUE(first[at + pattern.size()] == ' ' || first[at + pattern.size()] == ')') << file;
  }
  for (const char* file : {"a.pbsln", "a.pbproj", "a.pbw", "a.pbt"})
    EXPECT_TRUE(isTargetPath(file) || isWorkspacePath(file)) << file;
  EXPECT_NE(filter.find("Solutions"), std::string::npos);
}

TEST_F(TargetSelectionTest, AWorkspaceOffersItsTargetsWithTheDefaultPreselected) {
  open("ws/all.pbw");
  EXPECT_TRUE(host.messages.empty()) << host.messageLines()[0];  // no PB.INI needed
  EXPECT_EQ(host.selectPaneOpens, 1);
  EXPECT_TRUE(controller.state.PendingTargetFile.empty());
  EXPECT_FALSE(controller.state.FirstSelection);
  EXPECT_EQ(controller.state.TargetSource, dir.file("ws/all.pbw"));

  const SelectAppFill fill = fillSelectApplication(controller);
  ASSERT_TRUE(fill.ok);
  EXPECT_EQ(testing::itemTexts(fill.items), (std::vector<std::string>{"pay\tpay/pay.pbt", "tools\ttools/tools.pbt"}));
  EXPECT_EQ(fill.selected, 0);
  EXPECT_EQ(host.statusCells[0], "Select Application");

  ASSERT_TRUE(chooseSelectAppItem(controller, fill.items[0]));
  EXPECT_EQ(controller.state.CurrentAppName, "pay");
  // The absent .pbd is left out without a word.
  EXPECT_EQ(controller.Libraries, (std::vector<std::string>{pay, pay, dir.file("ws/pay/Common.PBL")}));
  EXPECT_EQ(host.postedSteps, std::vector<int>{kStepLoadApplication});
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(settingsValue("AppName"), "pay");
  EXPECT_EQ(settingsValue("AppLib"), pay);
  EXPECT_EQ(settingsValue("LastTarget"), dir.file("ws/all.pbw"));

  // A later selection offers the workspace's targets again, still without PB.INI.
  BeginApplicationSelection(controller, false);
  EXPECT_EQ(host.selectPaneOpens, 2);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(TargetSelectionTest, ATargetOpensAtOnce) {
  open("ws/pay/pay.pbt");
  EXPECT_TRUE(host.messages.empty()) << host.messageLines()[0];
  EXPECT_EQ(host.selectPaneOpens, 0);
  EXPECT_EQ(controller.state.CurrentAppTitle, pay + "(pay)");
  EXPECT_EQ(host.postedSteps, std::vector<int>{kStepLoadApplication});
  EXPECT_TRUE(host.commandEnabled["RefreshApplication1"]);
  EXPECT_EQ(settingsValue("LastTarget"), dir.file("ws/pay/pay.pbt"));
}

TEST_F(TargetSelectionTest, AMissingLibraryIsReportedWithoutAnyPbIniStepAndTheTargetsAreOfferedAgain) {
  const std::string pbIni = writeOnC("pb6/pb.ini", "[Application]\r\n$x.pbl(x)=x.pbl\r\n");
  open("ws/all.pbw");
  ASSERT_TRUE(chooseSelectAppItem(controller, {"tools", "tools/tools.pbt"}));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].caption, "Library Missing");
  EXPECT_EQ(host.messages[0].text, "The PBL named \"" + dir.file("ws/pay/gone.pbl") +
                                       "\" was not found. Perhaps the file has been moved or deleted.");
  EXPECT_EQ(host.messages[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(host.postedSteps, std::vector<int>{kStepSelectApplication});
  EXPECT_TRUE(controller.Libraries.empty());
  EXPECT_EQ(ScratchDir::read(pbIni), "[Application]\r\n$x.pbl(x)=x.pbl\r\n");

  BeginApplicationSelection(controller, controller.state.FirstSelection);
  EXPECT_EQ(host.selectPaneOpens, 2);
  EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(TargetSelectionTest, BadFilesAreReportedAndChangeNothing) {
  dir.write("ws/empty.pbw", "Save Format v3.0(19990112)\r\n");
  dir.write("ws/broken.pbt", "appname \"x\";\r\n");
  dir.write("ws/self.pbw", "@begin Targets\r\n 0 \"self.pbw\";\r\n@end;\r\nDefaultTarget \"self.pbw\";\r\n");
  ASSERT_EQ(::symlink("loop.pbt", dir.file("ws/loop.pbt").c_str()), 0);
  struct Case {
    const char* file;
    const char* caption;
    const char* ending;
  } cases[] = {
      {"ws/gone.pbt", "Target File Error", "\" was not found."},
      {"ws/broken.pbt", "Target File Error", "\" has no library list (LibList)."},
      {"ws/empty.pbw", "Workspace File Error", "\" lists no targets."},
      {"ws/self.pbw", "Workspace File Error", "\" names itself as one of its targets."},
      {"ws/loop.pbt", "Target File Error", "\" cannot be read: Too many levels of symbolic links."},
  };
  for (const Case& c : cases) {
    host.messages.clear();
    open(c.file);
    ASSERT_EQ(host.messages.size(), 1u) << c.file;
    EXPECT_EQ(host.messages[0].caption, c.caption);
    EXPECT_TRUE(host.messages[0].text.ends_with(c.ending)) << host.messages[0].text;
    EXPECT_TRUE(controller.state.TargetSource.empty()) << c.file;
    EXPECT_EQ(host.selectPaneOpens, 0);
    EXPECT_TRUE(host.postedSteps.empty());
  }
  // A target of a workspace that cannot be read keeps the pane open.
  dir.write("ws/all.pbw", "@begin Targets\r\n 0 \"broken.pbt\";\r\n@end;\r\n");
  open("ws/all.pbw");
  const SelectAppFill fill = fillSelectApplication(controller);
  ASSERT_EQ(testing::itemTexts(fill.items), std::vector<std::string>{"broken\tbroken.pbt"});
  host.messages.clear();
  EXPECT_FALSE(chooseSelectAppItem(controller, fill.items[0]));
  EXPECT_EQ(host.messageLines().size(), 1u);
}

TEST_F(TargetSelectionTest, LastOpensTheLastTargetAgain) {
  controller.settings.StartUpOption = "last";
  struct Case {
    const char* what;
    std::string settings;
    int paneOpens;
    std::string application;
  } cases[] = {
      {"a target", "LastTarget=" + dir.file("ws/pay/pay.pbt"), 0, "pay"},
      {"the last target of a workspace", "AppName=PAY\r\nAppLib=" + pay + "\r\nLastTarget=" + dir.file("ws/all.pbw"), 0,
       "pay"},
      {"a workspace whose application is gone: its targets", "AppName=old\r\nLastTarget=" + dir.file("ws/all.pbw"), 1,
       ""},
  };
  for (const Case& c : cases) {
    dir.write("tavimor.ini", "[StartUp]\r\n" + c.settings + "\r\n");
    host.selectPaneOpens = 0;
    controller.state.CurrentAppName.clear();
    BeginApplicationSelection(controller, true);
    EXPECT_EQ(host.selectPaneOpens, c.paneOpens) << c.what;
    EXPECT_EQ(controller.state.CurrentAppName, c.application) << c.what;
  }
}

// PowerBuilder 2025 keeps the same applications as a solution of projects.
class SolutionSelectionTest : public TargetSelectionTest {
 protected:
  SolutionSelectionTest() {
    dir.write("ws/pay/pay.pbproj",
              "<Project><Application Name=\"pay\"/><Libraries AppEntry=\"pay.pbl\"><Library Path=\"pay.pbl\"/>"
              "<Library Path=\"common.pbl\"/></Libraries></Project>");
    dir.write("ws/tools/tools.pbproj",
              "<Project><Application Name=\"tools\"/><Libraries><Library Path=\"tools.pbl\"/>"
              "<Library Path=\"..\\pay\\gone.pbl\"/></Libraries></Project>");
    dir.write("ws/all.pbsln",
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<Solution><Projects "
              "Default=\"pay\\pay.pbproj\"><Project Path=\"tools\\tools.pbproj\"/><Project "
              "Path=\"pay\\pay.pbproj\"/></Projects></Solution>");
  }
};

TEST_F(SolutionSelectionTest, ASolutionOffersItsProjectsWithTheDefaultPreselected) {
  open("ws/all.pbsln");
  EXPECT_TRUE(host.messages.empty()) << host.messageLines()[0];
  EXPECT_EQ(host.selectPaneOpens, 1);
  const SelectAppFill fill = fillSelectApplication(controller);
  ASSERT_TRUE(fill.ok);
  EXPECT_EQ(testing::itemTexts(fill.items),
            (std::vector<std::string>{"pay\tpay/pay.pbproj", "tools\ttools/tools.pbproj"}));
  EXPECT_EQ(fill.selected, 0);

  ASSERT_TRUE(chooseSelectAppItem(controller, fill.items[0]));
  EXPECT_EQ(controller.state.CurrentAppName, "pay");
  EXPECT_EQ(controller.Libraries, (std::vector<std::string>{pay, pay, dir.file("ws/pay/Common.PBL")}));
  EXPECT_EQ(host.postedSteps, std::vector<int>{kStepLoadApplication});
  EXPECT_EQ(settingsValue("LastTarget"), dir.file("ws/all.pbsln"));

  // The other project's library is missing: our message, and the projects again.
  host.postedSteps.clear();
  ASSERT_TRUE(chooseSelectAppItem(controller, fill.items[1]));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].caption, "Library Missing");
  EXPECT_EQ(host.postedSteps, std::vector<int>{kStepSelectApplication});
}

TEST_F(SolutionSelectionTest, AProjectOpensAtOnceAndTheLastProjectOfASolutionOpensAgain) {
  open("ws/pay/pay.pbproj");
  EXPECT_EQ(host.selectPaneOpens, 0);
  EXPECT_EQ(controller.state.CurrentAppTitle, pay + "(pay)");
  EXPECT_EQ(settingsValue("LastTarget"), dir.file("ws/pay/pay.pbproj"));

  controller.settings.StartUpOption = "last";
  dir.write("tavimor.ini",
            "[StartUp]\r\nAppName=pay\r\nAppLib=" + pay + "\r\nLastTarget=" + dir.file("ws/all.pbsln") + "\r\n");
  controller.state.CurrentAppName.clear();
  BeginApplicationSelection(controller, true);
  EXPECT_EQ(host.selectPaneOpens, 0);
  EXPECT_EQ(controller.state.CurrentAppName, "pay");
}

TEST_F(SolutionSelectionTest, MalformedFilesAreReportedUnderTheirCaptionAndChangeNothing) {
  dir.write("ws/bad.pbsln", "<Solution><Projects>");
  dir.write("ws/bad.pbproj", "<Project><!DOCTYPE x></Project>");
  struct Case {
    const char* file;
    const char* caption;
    std::string text;
  } cases[] = {
      {"ws/bad.pbsln", "Workspace File Error",
       "The solution file \"" + dir.file("ws/bad.pbsln") +
           "\" is not a well-formed XML file: line 1, column 21: no element found."},
      {"ws/bad.pbproj", "Target File Error",
       "The project file \"" + dir.file("ws/bad.pbproj") +
           "\" is not a well-formed XML file: line 1, column 12: not well-formed (invalid token)."},
  };
  for (const Case& c : cases) {
    host.messages.clear();
    open(c.file);
    ASSERT_EQ(host.messages.size(), 1u) << c.file;
    EXPECT_EQ(host.messages[0].caption, c.caption);
    EXPECT_EQ(host.messages[0].text, c.text);
    EXPECT_TRUE(controller.state.TargetSource.empty()) << c.file;
    EXPECT_EQ(host.selectPaneOpens, 0);
  }
}

TEST_F(TargetSelectionTest, AFileAskedForWhileBusyOpensWhenTheOperationEnds) {
  StepDispatcher dispatcher(controller);
  connectApplicationSelection(dispatcher);
  controller.state.FirstSelection = false;
  BeginOperation(controller);
  dispatcher.openTargetCommand(dir.file("ws/pay/pay.pbt"));
  EXPECT_EQ(host.postedSteps, std::vector<int>{kStepOpenPendingTarget});
  dispatcher.runStep(kStepOpenPendingTarget);  // still Busy: nothing happens
  EXPECT_TRUE(controller.state.CurrentAppName.empty());

  host.classesPaneOpen = true;
  host.postedSteps.clear();
  EndOperation(controller);
  ASSERT_EQ(host.postedSteps, std::vector<int>{kStepOpenPendingTarget});
  dispatcher.runStep(kStepOpenPendingTarget);
  EXPECT_EQ(host.classesPaneCloses, 1);
  EXPECT_EQ(controller.state.CurrentAppName, "pay");
  EXPECT_TRUE(controller.state.PendingTargetFile.empty());
  // A second such step finds nothing to do.
  dispatcher.runStep(kStepOpenPendingTarget);
  EXPECT_EQ(host.postedSteps, (std::vector<int>{kStepOpenPendingTarget, kStepLoadApplication}));
}

}  // namespace
}  // namespace tavimor
