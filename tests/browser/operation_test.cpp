// The operation bracket, and the commands that are refused while an operation runs.

#include "browser/operation.h"

#include <gtest/gtest.h>

#include "browser/controller.h"
#include "browser/results_fill.h"
#include "browser/start_steps.h"
#include "browser/step_dispatcher.h"
#include "load_fixture.h"

namespace tavimor::testing {
namespace {

class OperationTest : public ::testing::Test {
 protected:
  LoadUiHost host;
  TController controller{host};
};

TEST_F(OperationTest, BeginAndEndSetBusyAndTheCancelCommand) {
  controller.state.CancelRequested = true;
  BeginOperation(controller);
  EXPECT_TRUE(controller.state.Busy);
  EXPECT_FALSE(controller.state.CancelRequested);
  EXPECT_TRUE(host.commandEnabled["Cancel1"]);
  EXPECT_TRUE(host.commandEnabled["tbCancelBtn"]);

  controller.state.CancelRequested = true;
  const int pumps = host.pumps;
  EndOperation(controller);
  EXPECT_FALSE(controller.state.Busy);
  EXPECT_FALSE(controller.state.CancelRequested);
  EXPECT_FALSE(host.commandEnabled["Cancel1"]);
  EXPECT_FALSE(host.commandEnabled["tbCancelBtn"]);
  EXPECT_GT(host.pumps, pumps);
  EXPECT_TRUE(host.hints.empty());
}

TEST_F(OperationTest, CancelShowsTheHintAndCarriesOutAPendingClose) {
  for (bool closePending : {false, true}) {
    host.postedSteps.clear();
    host.hints.clear();
    BeginOperation(controller);
    controller.state.CancelRequested = true;
    controller.state.ClosePending = closePending;
    CancelOperation(controller);
    EXPECT_FALSE(controller.state.Busy);
    EXPECT_FALSE(controller.state.CancelRequested);
    EXPECT_EQ(host.hints, std::vector<std::string>{"Operation Cancelled"});
    EXPECT_EQ(host.postedSteps, closePending ? std::vector<int>{kStepCloseMainWindow} : std::vector<int>{})
        << closePending;
  }
}

// Filling a results window is an operation of its own that pumps every kRowsPerPump rows; a
// Cancel seen at a pump stops it at that row and ends it as a cancelled operation.
TEST_F(OperationTest, AResultsFillPumpsAsItGoesAndStopsAtCancel) {
  constexpr std::size_t rows = 3 * ResultsFill::kRowsPerPump;
  for (const bool cancel : {false, true}) {
    SCOPED_TRACE(cancel);
    host.hints.clear();
    int fillPumps = 0;
    host.onPump = [&] {
      ++fillPumps;
      if (cancel) controller.state.CancelRequested = true;
    };
    std::size_t added = 0;
    {
      ResultsFill fill(controller);
      EXPECT_TRUE(controller.state.Busy);
      EXPECT_TRUE(host.commandEnabled["Cancel1"]);
      while (added < rows && fill.next(added)) ++added;
      EXPECT_EQ(fill.next(added + 1), !cancel) << "a stopped fill stays stopped";
      host.onPump = nullptr;
    }
    EXPECT_EQ(added, cancel ? ResultsFill::kRowsPerPump : rows);
    EXPECT_EQ(fillPumps, cancel ? 1 : 2);
    EXPECT_FALSE(controller.state.Busy);
    EXPECT_FALSE(host.commandEnabled["Cancel1"]);
    EXPECT_EQ(host.hints, cancel ? std::vector<std::string>{"Operation Cancelled"} : std::vector<std::string>{});
  }

  // Inside a running operation the fill is part of it: no pump, and the operation goes on.
  BeginOperation(controller);
  const int pumps = host.pumps;
  {
    ResultsFill fill(controller);
    for (std::size_t i = 0; i < rows; ++i) ASSERT_TRUE(fill.next(i));
  }
  EXPECT_EQ(host.pumps, pumps);
  EXPECT_TRUE(controller.state.Busy);
  EndOperation(controller);
}

// Choosing or refreshing the application frees the model; a running load or parse uses it.
TEST_F(OperationTest, SelectionAndRefreshDoNothingWhileBusy) {
  StepDispatcher dispatcher(controller);
  connectStartSteps(dispatcher);
  controller.state.LibraryAccessReady = true;
  controller.ObjectManager = std::make_unique<TObjectManager>();
  TObjectManager* model = controller.ObjectManager.get();
  host.classesPaneOpen = true;
  BeginOperation(controller);

  dispatcher.runStep(kStepSelectApplication);
  dispatcher.selectApplicationCommand();
  dispatcher.refreshApplicationCommand();
  dispatcher.runStep(kStepLoadApplication);

  EXPECT_TRUE(host.classesPaneOpen);
  EXPECT_EQ(host.selectPaneOpens, 0);
  EXPECT_TRUE(host.postedSteps.empty());
  EXPECT_EQ(controller.ObjectManager.get(), model);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(controller.state.Busy);
}

}  // namespace
}  // namespace tavimor::testing
