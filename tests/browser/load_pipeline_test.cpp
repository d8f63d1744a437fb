// The load pipeline over PBL fixtures read by our ORCA library: what a completed load
// leaves, the ways it goes back to application selection, cancel and export failures.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "browser/application_selection.h"
#include "browser/class_selection.h"
#include "browser/operation.h"
#include "browser/step_dispatcher.h"
#include "load_fixture.h"
#include "support/open_descriptors.h"

namespace tavimor::testing {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> progressTexts(const std::vector<std::string>& statusHistory) {
  std::vector<std::string> out;
  for (const std::string& s : statusHistory)
    if (s.starts_with("Exporting... ")) out.push_back(s);
  return out;
}

class LoadPipelineTest : public LoadTest {
 protected:
  // demo (application) and w_base in the first library, w_main (from w_base) in the second.
  void useDemo() {
    std::string first =
        library("first", {sourceEntry("demo.sra", applicationSource("demo"), "the app", 1000000000),
                          sourceEntry("w_base.srw", classSource("w_base", "window"), "base", 1000000000)});
    std::string second =
        library("second", {sourceEntry("w_main.srw", classSource("w_main", "w_base"), "main", 1000000000)});
    useApplication("demo", {first, second});
  }
};

TEST_F(LoadPipelineTest, CompletedLoadHoldsEveryEntryPlusGlobalsSortedWithTheHierarchy) {
  useDemo();
  load();

  EXPECT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
  EXPECT_THAT(progressTexts(host.statusHistory),
              ElementsAre("Exporting... 33%", "Exporting... 66%", "Exporting... 100%"));
  // The status texts of the whole load, in the order shown.
  EXPECT_THAT(host.statusHistory,
              ElementsAre("Clearing Old App...", "Reading PBL Directories", "Reading PBL 1 of 2", "Reading PBL 2 of 2",
                          "Exporting... 33%", "Exporting... 66%", "Exporting... 100%", "Objects = 4"));
  EXPECT_EQ(host.statusCells[0], "Objects = 4");
  EXPECT_THAT(host.progress, ElementsAre(33, 66, 100, -1)) << "the progress follows the texts and goes at the end";
  EXPECT_THAT(entryNames(), ElementsAre("demo", "globals", "w_base", "w_main"));

  EXPECT_EQ(host.classesPaneCreations, 1);
  EXPECT_EQ(host.classTree, "application\r\n\tdemo\r\nglobals\r\n\tglobals\r\nwindow\r\n\tw_base\r\n\t\tw_main\r\n");
  EXPECT_EQ(host.paneMenuItemAdds, 0);  // multi-document panes by default
  EXPECT_TRUE(host.postedSteps.empty());
  EXPECT_FALSE(controller.state.Busy);
  EXPECT_FALSE(host.commandEnabled["Cancel1"]);
  EXPECT_FALSE(host.commandEnabled["tbCancelBtn"]);

  // The application is read in full with its information; windows only up to "end forward".
  TpLibObject* demo = object("demo");
  ASSERT_NE(demo, nullptr);
  EXPECT_TRUE(demo->Parsed);
  EXPECT_EQ(demo->Comment, "the app");
  EXPECT_GT(demo->Modified, 0);
  EXPECT_EQ(demo->Kind, kKindApplication);
  TpLibObject* main = object("W_MAIN");
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(main->Parsed);
  EXPECT_EQ(main->Comment, "");
  EXPECT_EQ(main->Modified, 0);
  EXPECT_TRUE(main->Variables.empty());
  EXPECT_EQ(main->LibraryIndex, 2);
  EXPECT_EQ(main->Kind, kKindWindow);
  EXPECT_EQ(std::string(main->AncestorName), "w_base");
  EXPECT_EQ(main->AncestorLink, object("w_base"));
  EXPECT_EQ(object("globals"), controller.GlobalsObject);
  EXPECT_EQ(controller.GlobalsObject->Kind, kKindGlobals);
  EXPECT_TRUE(controller.GlobalsObject->Variables.contains("sqlca"));
}

TEST_F(LoadPipelineTest, ParseUpFrontReadsEveryEntryInFullAndSdiPanesGetMenuItems) {
  useDemo();
  controller.settings.ParseUpFront = true;
  controller.settings.MdiPanes = false;
  host.objectInfoWindowOpen = true;
  load();

  TpLibObject* main = object("w_main");
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->Parsed);
  EXPECT_EQ(main->Comment, "main");
  EXPECT_TRUE(main->Variables.contains("ii_count"));
  EXPECT_EQ(host.paneMenuItemAdds, 1);
  EXPECT_THAT(host.objectInfoShown, ElementsAre(""));
}

TEST_F(LoadPipelineTest, AReloadReplacesTheModelAndDropsEveryReferenceIntoIt) {
  useDemo();
  load();
  controller.state.CurrentClass = object("w_main");
  controller.CurrentScriptObject = object("w_main");
  controller.ScriptHistory = {object("w_main")};
  load();
  EXPECT_EQ(controller.state.CurrentClass, nullptr);
  EXPECT_EQ(controller.CurrentScriptObject, nullptr);
  EXPECT_TRUE(controller.ScriptHistory.empty());
  EXPECT_EQ(host.statusCells[0], "Objects = 4");
  EXPECT_EQ(controller.ObjectManager->count(), 4);
}

TEST_F(LoadPipelineTest, RefreshSelectsTheClassAgainWhenTheApplicationStillHasIt) {
  useDemo();
  load();
  SelectClass(controller, "w_main");
  ASSERT_EQ(controller.state.CurrentClass, object("w_main"));
  host.shown = {{{"TwVariables", {{"ii_count", 0}}}, {"TwFunctions", {{"of_a", 0}, {"of_a", 1}}}}, "open", 2, 3};
  RefreshApplication(controller);
  host.shown = {};
  LoadApplication(controller);
  EXPECT_EQ(controller.state.CurrentClassName, "w_main");
  EXPECT_EQ(controller.state.CurrentClass, object("w_main")) << "the class of the new model";
  // The panes get back what they showed, once the class is selected again.
  ASSERT_EQ(host.shownAgain.size(), 1u);
  EXPECT_EQ(host.shownAgain[0].Rows.size(), 2u);
  EXPECT_EQ(host.shownAgain[0].Rows[1].Path[1], (PaneRowStep{"of_a", 1}));
  EXPECT_EQ(host.shownAgain[0].ScriptLine, 2);
  load();
  EXPECT_EQ(host.shownAgain.size(), 1u) << "a load of its own shows nothing again";

  // A class the refreshed application no longer has leaves the selection empty.
  SelectClass(controller, "w_main");
  host.shown = {{{"TwFunctions", {{"of_a", 0}}}}, "", -1, 0};
  RefreshApplication(controller);
  useApplication("demo", {controller.Libraries[1]});  // w_main's library is gone from the list
  LoadApplication(controller);
  EXPECT_EQ(controller.state.CurrentClass, nullptr);
  EXPECT_TRUE(controller.state.ClassToReselect.empty());
  EXPECT_TRUE(controller.state.ItemsToReselect.empty());
  EXPECT_EQ(host.shownAgain.size(), 1u);
}

// The load reads each library through one descriptor and lets go of it at its end; a
// library changed since is read as it is now at the next load.
TEST_F(LoadPipelineTest, ALoadLeavesNoLibraryOpenAndTheNextOneReadsAChangedLibrary) {
  useDemo();
  load();
  for (const std::string& path : controller.Libraries) EXPECT_EQ(openDescriptorsOn(path), 0) << path;
  library("second", {sourceEntry("w_main.srw", classSource("w_main", "w_base"), "main", 1000000000),
                     sourceEntry("w_next.srw", classSource("w_next", "w_main"), "next", 1000000000)});
  load();
  EXPECT_EQ(host.statusCells[0], "Objects = 5");
  EXPECT_NE(object("w_next"), nullptr);
}

TEST_F(LoadPipelineTest, AnEntryInTwoLibrariesIsTakenFromTheFirstAndCountedAsDuplicate) {
  std::string first = library("first", {sourceEntry("demo.sra", applicationSource("demo")),
                                        sourceEntry("w_main.srw", classSource("w_main", "window", "ii_first"))});
  std::string second = library("second", {sourceEntry("w_main.srw", classSource("w_main", "window", "ii_second"))});
  useApplication("demo", {first, second});
  controller.settings.ParseUpFront = true;
  load();

  EXPECT_THAT(controller.Duplicates, ElementsAre("w_main in " + second));
  EXPECT_EQ(host.statusCells[0], "Objects = 3 (Dups)");
  TpLibObject* main = object("w_main");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->LibraryIndex, 1);
  EXPECT_TRUE(main->Variables.contains("ii_first"));
  EXPECT_FALSE(main->Variables.contains("ii_second"));
}

TEST_F(LoadPipelineTest, WithoutTheApplicationCheckTheLoadCompletesWithoutAnApplicationObject) {
  useDemo();
  controller.settings.ExportApplication = false;
  load();
  EXPECT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
  EXPECT_EQ(object("demo"), nullptr);
  EXPECT_EQ(host.statusCells[0], "Objects = 3");
}

// The ways a load goes back to application selection (kStepSelectApplication) without opening the Classes pane.
struct BackToSelectionCase {
  const char* what;
  const char* application;      // the current application's name
  bool missingLibrary;          // a library of the list does not exist
  bool onlyDataWindows;         // the libraries hold only entry types the settings exclude
  const char* expectedCaption;  // of the one message box, or "" for none
};

void PrintTo(const BackToSelectionCase& c, std::ostream* os) { *os << c.what; }

class LoadBackToSelectionTest : public LoadTest, public ::testing::WithParamInterface<BackToSelectionCase> {};

TEST_P(LoadBackToSelectionTest, PostsStepTwoAndEndsTheOperation) {
  const BackToSelectionCase& c = GetParam();
  std::vector<PblWriterEntry> entries = {sourceEntry("d_list.srd", "release 6;\r\n")};
  if (!c.onlyDataWindows) {
    entries.push_back(sourceEntry("demo.sra", applicationSource("demo")));
    entries.push_back(sourceEntry("w_main.srw", classSource("w_main", "window")));
  }
  std::vector<std::string> libraries = {library("first", entries)};
  if (c.missingLibrary) libraries.push_back(dir.file("gone.pbl"));
  useApplication(c.application, libraries);
  host.answers = {MsgAnswer::No};  // keep PB.INI as it is when asked
  load();

  EXPECT_THAT(host.postedSteps, ElementsAre(kStepSelectApplication));
  EXPECT_EQ(host.classesPaneCreations, 0);
  EXPECT_FALSE(controller.state.Busy);
  EXPECT_FALSE(host.commandEnabled["Cancel1"]);
  if (*c.expectedCaption) {
    ASSERT_EQ(host.messages.size(), 1u) << ::testing::PrintToString(host.messageLines());
    EXPECT_EQ(host.messages[0].caption, c.expectedCaption);
  } else {
    EXPECT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadBackToSelectionTest,
                         ::testing::Values(BackToSelectionCase{"NothingToRead", "demo", false, true, ""},
                                           BackToSelectionCase{"ApplicationEntryMissing", "other", false, false,
                                                               "PB.INI Cleanup Confirmation"},
                                           BackToSelectionCase{"MissingLibrary", "demo", true, false,
                                                               "ORCA LibraryDirectory Error"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(LoadPipelineTest, TheApplicationMissingAsksToRemoveItFromPbIni) {
  useDemo();
  controller.state.CurrentAppName = "other";
  host.answers = {MsgAnswer::No};
  load();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find("other"), std::string::npos) << host.messages[0].text;
  EXPECT_EQ(host.messages[0].buttons, MsgButtons::YesNo);
}

// Cancel at each check of the export loop: the load stops with "Operation Cancelled" and
// opens no pane; with a close of the main window pending, the close follows (kStepCloseMainWindow).
struct CancelCase {
  const char* what;
  int pumpAfterLastProgress;  // 1: the check after the export; 2: inside the entry's parse
  const char* progress;       // the progress text at which the cancel comes
  bool closePending;
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.what; }

class LoadCancelTest : public LoadTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(LoadCancelTest, StopsTheLoadThroughCancelOperation) {
  const CancelCase& c = GetParam();
  std::string first = library(
      "first",
      {sourceEntry("demo.sra", applicationSource("demo")), sourceEntry("w_a.srw", classSource("w_a", "window")),
       sourceEntry("w_b.srw", classSource("w_b", "window")), sourceEntry("w_c.srw", classSource("w_c", "window"))});
  useApplication("demo", {first});
  controller.settings.ParseUpFront = true;  // every entry parsed in full, so its parse pumps
  int pumps = 0;
  host.onPump = [&] {
    if (host.statusCells[0] != c.progress || !controller.state.Busy) return;
    if (++pumps == c.pumpAfterLastProgress) {
      controller.state.CancelRequested = true;
      controller.state.ClosePending = c.closePending;
    }
  };
  load();

  EXPECT_GE(pumps, c.pumpAfterLastProgress);
  EXPECT_THAT(host.hints, ElementsAre("Operation Cancelled"));
  EXPECT_EQ(host.classesPaneCreations, 0);
  ASSERT_FALSE(host.progress.empty());
  EXPECT_EQ(host.progress.back(), -1) << "a cancelled load removes its progress";
  EXPECT_FALSE(controller.state.Busy);
  EXPECT_FALSE(controller.state.CancelRequested);
  EXPECT_FALSE(host.commandEnabled["Cancel1"]);
  EXPECT_EQ(std::count_if(host.statusHistory.begin(), host.statusHistory.end(),
                          [](const std::string& s) { return s.starts_with("Objects = "); }),
            0);
  if (c.closePending)
    EXPECT_THAT(host.postedSteps, ElementsAre(kStepCloseMainWindow));
  else
    EXPECT_TRUE(host.postedSteps.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadCancelTest,
                         ::testing::Values(CancelCase{"AfterAnExport", 1, "Exporting... 50%", false},
                                           CancelCase{"WithTheMainWindowClosing", 1, "Exporting... 50%", true},
                                           CancelCase{"InsideTheLastEntrysParse", 2, "Exporting... 100%", false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(LoadPipelineTest, ACancelAfterAnExportLeavesTheEntriesConvertedSoFar) {
  useDemo();
  host.onPump = [&] {
    if (host.statusCells[0] == "Exporting... 66%") controller.state.CancelRequested = true;
  };
  load();
  ASSERT_EQ(controller.Entries.size(), 3u);  // unsorted, without globals
  EXPECT_NE(controller.Entries[0].Object, nullptr);
  EXPECT_EQ(controller.Entries[1].Object, nullptr);
  EXPECT_EQ(controller.Entries[2].Object, nullptr);
}

TEST_F(LoadPipelineTest, AFailedExportStopsTheLoadAfterItsMessage) {
  useDemo();
  controller.settings.MaxObjectSize = 20;  // smaller than any entry's text
  load();
  ASSERT_EQ(host.messages.size(), 1u) << ::testing::PrintToString(host.messageLines());
  EXPECT_NE(host.messages[0].text.find("MaxObjectSize"), std::string::npos) << host.messages[0].text;
  EXPECT_THAT(host.hints, ElementsAre("Operation Cancelled"));
  EXPECT_EQ(host.classesPaneCreations, 0);
  EXPECT_FALSE(controller.state.Busy);
}

TEST_F(LoadPipelineTest, ALoadReachedWhileAnotherOperationRunsDoesNothing) {
  useDemo();
  load();
  TpLibObject* before = object("w_main");
  controller.state.Busy = true;
  host.statusHistory.clear();
  LoadApplication(controller);
  EXPECT_TRUE(host.statusHistory.empty());
  EXPECT_EQ(object("w_main"), before);
  EXPECT_EQ(host.classesPaneCreations, 1);
}

}  // namespace
}  // namespace tavimor::testing
