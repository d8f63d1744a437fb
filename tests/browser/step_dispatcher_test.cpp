#include "browser/step_dispatcher.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "browser/controller.h"
#include "model/kind_table.h"
#include "support/fake_memo.h"
#include "support/recording_ui_host.h"

namespace tavimor {
namespace {

// The recording host plus the window questions the steps ask, with every call in one log.
class StepHost : public testing::RecordingUiHost {
 public:
  void startUpMainWindow() override { log.push_back("startUpMainWindow"); }
  void applyToolbarStyle(bool flat) override { log.push_back(flat ? "flat" : "raised"); }
  bool addKindIcon(int kind, const std::string& iconName) override {
    icons.push_back(iconName);
    return missingIcons.count(iconName) == 0;
  }
  bool classesPaneExists() override { return classesPane; }
  void closeClassesPane() override {
    log.push_back("closeClassesPane");
    classesPane = false;
  }
  bool selectApplicationPaneOpen() override { return selectAppPane; }
  void closeSelectApplicationPane() override {
    log.push_back("closeSelectApplicationPane");
    selectAppPane = false;
  }
  void closeMainWindow() override { log.push_back("closeMainWindow"); }
  void openPreferencesDialog() override { log.push_back("openPreferencesDialog"); }
  void bringCurrentPaneToFront() override { log.push_back("bringCurrentPaneToFront"); }
  void pumpMessages() override {
    log.push_back("pump");
    RecordingUiHost::pumpMessages();
  }

  std::vector<std::string> log;
  std::vector<std::string> icons;
  std::set<std::string> missingIcons;
  bool classesPane = false;
  bool selectAppPane = false;
};

class StepDispatcherTest : public ::testing::Test {
 protected:
  StepHost host;
  TController controller{host};
  StepDispatcher dispatcher{controller};
};

TEST_F(StepDispatcherTest, StartUpLoadsSettingsThenAppliesThemAndPostsStepOne) {
  dispatcher.LoadSettings = [&](TController& c) {
    host.log.push_back("LoadSettings");
    c.settings.FlatToolbar = true;
    c.RecentClasses = {"w_main", "u_base"};
  };
  controller.state.FirstSelection = false;
  controller.state.PreviewRequested = true;
  dispatcher.runStep(kStepStartUp);

  EXPECT_EQ(host.log, (std::vector<std::string>{"startUpMainWindow", "LoadSettings", "flat"}));
  EXPECT_EQ(host.recentMenu, (std::vector<std::string>{"w_main", "u_base"}));
  EXPECT_TRUE(controller.state.FirstSelection);
  EXPECT_FALSE(controller.state.PreviewRequested);
  EXPECT_TRUE(host.commandEnabled.empty()) << "MDI panes keep the arrangement commands";
  EXPECT_EQ(host.postedSteps, (std::vector<int>{kStepBindLibraryAccess}));
}

TEST_F(StepDispatcherTest, StartUpWithoutMdiPanesDisablesTheArrangementCommands) {
  dispatcher.LoadSettings = [](TController& c) { c.settings.MdiPanes = false; };
  dispatcher.runStep(kStepStartUp);
  for (const char* name : {"TileHorizontal1", "TileVertical1", "Layer1", "Cascade1"}) {
    ASSERT_TRUE(host.commandEnabled.count(name)) << name;
    EXPECT_FALSE(host.commandEnabled[name]) << name;
  }
}

TEST_F(StepDispatcherTest, KindIconsAreAddedOnePerCodeAndAMissingPictureBeepsAndGoesOn) {
  host.missingIcons = {"DW"};
  dispatcher.runStep(kStepStartUp);
  ASSERT_EQ(host.icons.size(), static_cast<size_t>(kKindCount));
  EXPECT_EQ(host.icons[0], "UNKNOWN");
  EXPECT_EQ(host.icons[9], "DW");
  EXPECT_EQ(host.icons[10], "DW");
  EXPECT_EQ(host.icons[68], "WIN");
  EXPECT_EQ(host.beeps, 2) << "codes 9 and 10 both name DW";
  EXPECT_EQ(host.postedSteps, (std::vector<int>{kStepBindLibraryAccess}));
}

TEST_F(StepDispatcherTest, BindingTheLibraryAccessShowsReadyPumpsAndPostsStepTwo) {
  dispatcher.OpenLibraryAccess = [&](TController&) {
    host.log.push_back("OpenLibraryAccess");
    return true;
  };
  dispatcher.runStep(kStepBindLibraryAccess);
  EXPECT_TRUE(controller.state.LibraryAccessReady);
  EXPECT_EQ(host.statusCells[0], "Ready");
  EXPECT_EQ(controller.state.LastStatusText, "Ready");
  EXPECT_EQ(host.log, (std::vector<std::string>{"OpenLibraryAccess", "pump"}));
  EXPECT_EQ(host.postedSteps, (std::vector<int>{kStepSelectApplication}));
}

TEST_F(StepDispatcherTest, AFailedOrMissingLibraryAccessStopsTheChain) {
  controller.state.LibraryAccessReady = true;  // from an earlier bind
  dispatcher.runStep(kStepBindLibraryAccess);  // no hook yet
  EXPECT_FALSE(controller.state.LibraryAccessReady);

  dispatcher.OpenLibraryAccess = [](TController&) { return false; };
  dispatcher.runStep(kStepBindLibraryAccess);
  EXPECT_FALSE(controller.state.LibraryAccessReady);
  EXPECT_TRUE(host.postedSteps.empty());
  EXPECT_TRUE(host.statusHistory.empty());
  EXPECT_TRUE(host.messages.empty()) << "the library access reports its own failure";
}

TEST_F(StepDispatcherTest, SelectingAnApplicationClosesTheClassesPaneFirst) {
  std::vector<bool> firstSeen;
  dispatcher.BeginApplicationSelection = [&](TController&, bool first) {
    host.log.push_back("BeginApplicationSelection");
    firstSeen.push_back(first);
  };
  host.classesPane = true;
  dispatcher.runStep(kStepSelectApplication);
  EXPECT_EQ(host.log, (std::vector<std::string>{"closeClassesPane", "pump", "BeginApplicationSelection"}));

  controller.state.FirstSelection = false;
  host.log.clear();
  dispatcher.runStep(kStepSelectApplication);
  EXPECT_EQ(host.log, (std::vector<std::string>{"BeginApplicationSelection"}));
  EXPECT_EQ(firstSeen, (std::vector<bool>{true, false}));
}

TEST_F(StepDispatcherTest, SelectingAnApplicationWhileItsPaneIsOpenDoesNotStartAnother) {
  int begun = 0;
  dispatcher.BeginApplicationSelection = [&](TController&, bool) { ++begun; };
  host.selectAppPane = true;
  dispatcher.runStep(kStepSelectApplication);
  EXPECT_EQ(begun, 0);
}

TEST_F(StepDispatcherTest, LoadCloseAndFrontStepsReachTheirTargets) {
  int loads = 0;
  dispatcher.LoadApplication = [&](TController&) { ++loads; };
  dispatcher.runStep(kStepLoadApplication);
  dispatcher.runStep(kStepCloseMainWindow);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(host.log, (std::vector<std::string>{"closeMainWindow"}));

  host.log.clear();
  controller.settings.MdiPanes = true;
  dispatcher.runStep(kStepCurrentPaneToFront);
  EXPECT_TRUE(host.log.empty()) << "MDI children are in front of the frame anyway";
  controller.settings.MdiPanes = false;
  dispatcher.runStep(kStepCurrentPaneToFront);
  EXPECT_EQ(host.log, (std::vector<std::string>{"bringCurrentPaneToFront"}));
}

TEST_F(StepDispatcherTest, UnknownStepNumbersAreIgnored) {
  int loads = 0;
  dispatcher.LoadApplication = [&](TController&) { ++loads; };
  for (int n : {-1, 6, 101, 0x465}) dispatcher.runStep(n);
  EXPECT_EQ(loads, 0);
  EXPECT_TRUE(host.log.empty());
  EXPECT_TRUE(host.postedSteps.empty());
}

TEST_F(StepDispatcherTest, ClosingWhileBusyIsDeferredAndCancelsTheOperation) {
  controller.state.Busy = true;
  EXPECT_FALSE(dispatcher.queryClose());
  EXPECT_TRUE(controller.state.ClosePending);
  EXPECT_TRUE(controller.state.CancelRequested);
  EXPECT_TRUE(host.messages.empty()) << "the question is asked when the deferred close arrives";
}

TEST_F(StepDispatcherTest, TheExitQuestionDecidesAndAnswersTheDeferredClose) {
  struct Case {
    bool confirmExit;
    MsgAnswer answer;
    bool allowed;
    size_t questions;
  };
  for (const Case& c : {Case{true, MsgAnswer::Yes, true, 1}, Case{true, MsgAnswer::No, false, 1},
                        Case{false, MsgAnswer::No, true, 0}}) {
    StepHost h;
    TController ctl{h};
    StepDispatcher d{ctl};
    ctl.settings.ConfirmExit = c.confirmExit;
    ctl.state.ClosePending = true;  // a close deferred during an operation now arrives
    h.selectAppPane = true;
    h.answers = {c.answer};
    EXPECT_EQ(d.queryClose(), c.allowed);
    EXPECT_FALSE(ctl.state.ClosePending) << "answered, so a later cancel does not close again";
    ASSERT_EQ(h.messages.size(), c.questions);
    if (c.questions) {
      EXPECT_EQ(h.messageLines()[0], "Exit Confirmation: Do you wish to exit Tavimor?");
      EXPECT_EQ(h.messages[0].buttons, MsgButtons::YesNo);
    }
    EXPECT_EQ(h.selectAppPane, !c.allowed) << "an allowed close closes the Select Application pane";
  }
}

TEST_F(StepDispatcherTest, SelectAndRefreshApplicationAreRefusedWhileBusy) {
  int refreshes = 0;
  dispatcher.RefreshApplication = [&](TController&) { ++refreshes; };
  controller.state.Busy = true;
  dispatcher.selectApplicationCommand();
  dispatcher.refreshApplicationCommand();
  EXPECT_TRUE(host.postedSteps.empty());
  EXPECT_EQ(refreshes, 0);

  controller.state.Busy = false;
  dispatcher.selectApplicationCommand();
  dispatcher.refreshApplicationCommand();
  EXPECT_EQ(host.postedSteps, (std::vector<int>{kStepSelectApplication}));
  EXPECT_EQ(refreshes, 1);
}

TEST_F(StepDispatcherTest, PreferencesOpensTheDialogThenBringsTheCurrentPaneForwardUnlessBusy) {
  controller.state.Busy = true;
  dispatcher.preferencesCommand();
  EXPECT_TRUE(host.log.empty());
  EXPECT_TRUE(host.postedSteps.empty());
  controller.state.Busy = false;
  dispatcher.preferencesCommand();
  EXPECT_EQ(host.log, (std::vector<std::string>{"openPreferencesDialog"}));
  EXPECT_EQ(host.postedSteps, (std::vector<int>{kStepCurrentPaneToFront}));
}

TEST_F(StepDispatcherTest, RecentClassesSelectOnlyWithAClassesPaneAndByTheWholeName) {
  std::vector<std::string> selected;
  dispatcher.SelectClass = [&](TController&, const std::string& name) { selected.push_back(name); };
  dispatcher.recentClassCommand("w_main");
  EXPECT_TRUE(selected.empty());

  host.classesPane = true;
  dispatcher.recentClassCommand("w_main");
  dispatcher.recentClassCommand(std::string(45, 'x'));
  EXPECT_EQ(selected, (std::vector<std::string>{"w_main", std::string(45, 'x')}));
}

TEST_F(StepDispatcherTest, CancelAndResetTouchOnlyTheirState) {
  controller.RecentClasses = {"w_a", "w_b"};
  dispatcher.resetRecentClasses();
  EXPECT_TRUE(controller.RecentClasses.empty());
  dispatcher.cancelCommand();
  EXPECT_TRUE(controller.state.CancelRequested);
  EXPECT_FALSE(controller.state.ClosePending);
}

TEST_F(StepDispatcherTest, DisplayTogglesFlipTheirSettingAndShowTheClassAgain) {
  int reselects = 0;
  dispatcher.ReselectClass = [&](TController&) { ++reselects; };
  controller.settings.AncestorEvents = true;
  controller.settings.ShowArguments = false;
  EXPECT_FALSE(dispatcher.toggleDisplay(&Settings::AncestorEvents));
  EXPECT_TRUE(dispatcher.toggleDisplay(&Settings::ShowArguments));
  EXPECT_TRUE(dispatcher.toggleDisplay(&Settings::AncestorEvents));
  EXPECT_TRUE(controller.settings.AncestorEvents);
  EXPECT_TRUE(controller.settings.ShowArguments);
  EXPECT_TRUE(controller.settings.AncestorVariables) << "untouched";
  EXPECT_EQ(reselects, 3);
}

TEST_F(StepDispatcherTest, AncestorAndDescendentStepTheHistoryThenPostTheFrontStep) {
  std::vector<HistoryDirection> steps;
  dispatcher.StepAncestry = [&](TController&, HistoryDirection d) {
    steps.push_back(d);
    EXPECT_TRUE(host.postedSteps.empty()) << "posted after the step, so it runs after what the step showed";
  };
  dispatcher.stepAncestryCommand(HistoryDirection::Ancestor);
  host.postedSteps.clear();
  dispatcher.stepAncestryCommand(HistoryDirection::Descendent);
  EXPECT_EQ(steps, (std::vector<HistoryDirection>{HistoryDirection::Ancestor, HistoryDirection::Descendent}));
  EXPECT_EQ(host.postedSteps, (std::vector<int>{kStepCurrentPaneToFront}));
}

TEST_F(StepDispatcherTest, JumpToClassTakesTheWordAtTheCaretElseTheScriptsClass) {
  struct Case {
    const char* memo;         // the focused memo, null for none
    const char* scriptClass;  // null: no Script pane
    const char* selected;     // null: nothing selected
  };
  controller.state.CurrentClassName = "w_main";
  for (const Case& c : {
           Case{"w_m|ain.open", "w_other", "w_main"},
           Case{"open(|w_child)", nullptr, "("},  // which the Classes pane does not have
           Case{"call [u_base]::open", nullptr, "u_base"},
           Case{"|.open", "w_other", "w_other"},  // no word: the class of the script shown
           Case{nullptr, "w_other", "w_other"},
           Case{nullptr, "w_main", nullptr},  // the current class already
           Case{nullptr, "", nullptr},
           Case{nullptr, nullptr, nullptr},
       }) {
    std::vector<std::string> selected;
    dispatcher.SelectClass = [&](TController&, const std::string& name) { selected.push_back(name); };
    std::optional<testing::FakeMemo> memo;
    if (c.memo) memo.emplace(c.memo);
    const std::string scriptClass = c.scriptClass ? c.scriptClass : "";
    dispatcher.jumpToClassCommand(memo ? &*memo : nullptr, c.scriptClass ? &scriptClass : nullptr);
    EXPECT_EQ(selected, c.selected ? std::vector<std::string>{c.selected} : std::vector<std::string>{})
        << (c.memo ? c.memo : "no memo");
  }

  int selections = 0;
  dispatcher.SelectClass = [&](TController&, const std::string&) { ++selections; };
  controller.state.Busy = true;
  testing::FakeMemo memo("w_m|ain");
  dispatcher.jumpToClassCommand(&memo, nullptr);
  EXPECT_EQ(selections, 0) << "no selection starts inside an operation";
}

}  // namespace
}  // namespace tavimor
