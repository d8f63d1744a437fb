/*
 * Runs the jump and switch commands against a made-up list of windows instead of a running
 * PowerBuilder. The captions of the painters decide which class, and for a script painter which
 * object and event, gets selected in the browser. The PBVersion setting decides which frame window
 * counts. Results are read from the controller's state, the hierarchy pane's recorded requests,
 * the status history and the list of activated windows.
 */
#include "integration/powerbuilder_commands.h"

#include <gtest/gtest.h>

#include "browser/navigation_fixture.h"
#include "integration/window_snapshot.h"

namespace tavimor {
namespace {

using testing::ControlSpec;

class PowerBuilderCommandsTest : public testing::NavigationTest {
 protected:
  // The loaded window holds the class, control and event that the captions below refer to;
  // renaming one means changing the captions too.
  void SetUp() override {
    load(
        {{"w_main.srw", testing::entrySource("w_main", "window", {{"cb_ok", "commandbutton", {{"clicked", "beep(1)"}}}},
                                             {{"open", "beep(2)"}})}});
    controller.settings.PBVersion = '6';
  }

  // PowerBuilder 6 with these painters open, front first.
  static WindowSnapshot painters(const std::vector<std::string>& captions) {
    // The levels 0, 1 and 2 nest the painters below the MDI client and the client below the frame.
    // The tool bar comes before the client, so the client is not simply the frame's first child.
    WindowSnapshot windows;
    windows.add(0, "PBFRAME60", {CaptionStatus::Ok, "PowerBuilder - demo"});
    windows.add(1, "PBTOOLBAR", {CaptionStatus::Empty, ""});
    windows.add(1, "MDIClient", {CaptionStatus::Empty, ""});
    for (const std::string& caption : captions) windows.add(2, "PBPAINTER", {CaptionStatus::Ok, caption});
    return windows;
  }

  std::vector<ObjectLocator>& itemRequests() { return host.panes.hierarchy.locators; }
};

TEST_F(PowerBuilderCommandsTest, JumpSelectsTheClassAndTheEventOfTheScriptPainter) {
  // The script caption in front names only the event and the control; w_main appears just in the
  // caption of the painter behind it.
  WindowSnapshot windows =
      painters({"Script - clicked for cb_ok returns long", "Window - w_main inherited from window"});
  JumptoPBObject1Click(controller, windows);
  EXPECT_EQ(controller.state.CurrentClassName, "w_main");
  ASSERT_EQ(itemRequests().size(), 1u);
  EXPECT_EQ(itemRequests()[0].ObjectName, "cb_ok");
  EXPECT_EQ(itemRequests()[0].ItemName, "clicked");
  // Stops the test before a negative value is used as an index on the next line.
  ASSERT_GE(host.panes.hierarchy.selected, 0);
  EXPECT_EQ(host.panes.hierarchy.nodes[host.panes.hierarchy.selected].Name, "clicked");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(PowerBuilderCommandsTest, JumpToAPlainPainterSelectsOnlyTheClass) {
  WindowSnapshot windows = painters({"Window - w_main inherited from window"});
  JumptoPBObject1Click(controller, windows);
  EXPECT_EQ(controller.state.CurrentClassName, "w_main");
  EXPECT_TRUE(itemRequests().empty());
}

TEST_F(PowerBuilderCommandsTest, NothingHappensWithoutPowerBuilderOrWhileBusy) {
  WindowSnapshot windows = painters({"Window - w_main"});
  // The list holds only PBFRAME60, so with version 5 configured no frame matches, even though a
  // PowerBuilder window is there.
  controller.settings.PBVersion = '5';
  host.statusHistory.clear();
  JumptoPBObject1Click(controller, windows);
  SwitchtoPowerBuilder1Click(controller, windows);
  EXPECT_EQ(controller.state.CurrentClassName, "");
  EXPECT_TRUE(windows.activated().empty());
  // The status bar says why, each time.
  EXPECT_EQ(host.statusHistory, std::vector<std::string>(2, "PowerBuilder is not running."));

  controller.settings.PBVersion = '6';
  // Now the version matches, so only Busy can keep the class from being selected.
  controller.state.Busy = true;
  JumptoPBObject1Click(controller, windows);
  EXPECT_EQ(controller.state.CurrentClassName, "");
  controller.state.Busy = false;
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(PowerBuilderCommandsTest, JumpWithoutAPainterSaysSo) {
  // The frame and its client exist but hold no painter, which must give a different status text
  // from a missing frame.
  WindowSnapshot windows = painters({});
  host.statusHistory.clear();
  JumptoPBObject1Click(controller, windows);
  EXPECT_EQ(controller.state.CurrentClassName, "");
  EXPECT_EQ(host.statusHistory, std::vector<std::string>{"PowerBuilder shows no painter of a class."});
}

TEST_F(PowerBuilderCommandsTest, SwitchActivatesTheFrameOfTheConfiguredVersion) {
  WindowSnapshot windows;
  // The frame of version 5 comes first in the list, so taking the first PowerBuilder frame would
  // activate 0x50 instead of 0x60.
  windows.add(0, "PBFRAME050", {CaptionStatus::Ok, "PowerBuilder 5"}, 0x50);
  windows.add(0, "PBFRAME60", {CaptionStatus::Ok, "PowerBuilder 6"}, 0x60);
  SwitchtoPowerBuilder1Click(controller, windows);
  EXPECT_EQ(windows.activated(), (std::vector<WindowHandle>{0x60}));
}

}  // namespace
}  // namespace tavimor
