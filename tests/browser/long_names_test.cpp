// The long-name fixture (Unicode libraries whose class names run from 41 to 120 characters,
// two pairs of them equal in their first 40) loaded as the browser loads it: every class is
// whole in the model, the hierarchy, the Hierarchy pane and the recent classes, and a recent
// class saved in the settings file selects its own class again.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "browser/class_selection.h"
#include "navigation_fixture.h"
#include "platform/profile_file.h"
#include "settings/settings_store.h"
#include "support/long_names_fixture.h"
#include "support/parser_fixture.h"

namespace tavimor::testing {
namespace {

using ::testing::ElementsAre;
using namespace longnames;

class LongNamesTest : public NavigationTest {
 protected:
  void loadFixture() {
    controller.state.CurrentAppName = "longnames";
    controller.Libraries = {kApplicationLibrary, kApplicationLibrary, kBaseLibrary};
    ASSERT_TRUE(bindLibraryAccess(controller)) << ::testing::PrintToString(host.messageLines());
    LoadApplication(controller);
    ASSERT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
  }
};

TEST_F(LongNamesTest, EveryClassIsWholeInTheModelAndTheHierarchy) {
  loadFixture();
  ASSERT_EQ(kRegionalEditor.size(), 120u);
  for (const std::string& name : {kWorkplan, kWorkplans, kEditor, kRegionalEditor})
    ASSERT_NE(object(name), nullptr) << name;
  EXPECT_NE(object(kWorkplan), object(kWorkplans));
  EXPECT_EQ(object(kWorkplans)->AncestorName, kWorkplan);
  EXPECT_EQ(object(kWorkplans)->AncestorLink, object(kWorkplan));
  EXPECT_EQ(object(kRegionalEditor)->AncestorLink, object(kEditor));
  EXPECT_NE(host.classTree.find("\t\t" + kWorkplans + "\r\n"), std::string::npos) << host.classTree;
  EXPECT_NE(host.classTree.find("\t\t" + kRegionalEditor + "\r\n"), std::string::npos) << host.classTree;
}

TEST_F(LongNamesTest, InheritedControlsAndEventsKeepTheirWholeNames) {
  loadFixture();
  SelectClass(controller, kWorkplans);
  TpLibObject* workplans = object(kWorkplans);
  ASSERT_EQ(controller.state.CurrentClass, workplans);
  EXPECT_EQ(controller.state.CurrentClassName, kWorkplans);
  const TpControl* apply = workplans->Controls.find(kApply);
  ASSERT_NE(apply, nullptr) << ::testing::PrintToString(testing::namesOf(workplans->Controls));
  EXPECT_EQ(apply->AncestorName, kWorkplan + "`" + kApply);
  EXPECT_EQ(apply->AncestorLink, object(kWorkplan)->Controls.find(kApply));
  EXPECT_EQ(apply->Events.find("clicked")->Kind, kKindEventExtend);
  EXPECT_EQ(workplans->Events.find("constructor")->Kind, kKindEventExtend);
  // The Hierarchy pane lists the class by its whole name and finds it there.
  EXPECT_EQ(host.panes.hierarchy.nodes.front().Name, kWorkplans);
  EXPECT_EQ(host.panes.hierarchy.shown.back(), workplans);

  SelectClass(controller, kRegionalEditor);
  TpLibObject* regional = object(kRegionalEditor);
  const TpControl* workplan = regional->Controls.find("uo_workplan_of_the_configuration_node_document");
  ASSERT_NE(workplan, nullptr);
  EXPECT_EQ(workplan->Kind, kKindUserobject);
  EXPECT_EQ(workplan->Events.find("ue_workplans_merged")->Kind, kKindEventExtend);
  EXPECT_EQ(regional->Events.find("open")->AncestorLink, object(kEditor)->Events.find("open"));

  // A global function is found among the globals by its whole name (ObjectLocator).
  SelectClass(controller, kCount);
  EXPECT_EQ(host.panes.hierarchy.shown.back(), controller.GlobalsObject);
  ASSERT_GE(host.panes.hierarchy.selected, 0);
  EXPECT_EQ(host.panes.hierarchy.nodes[host.panes.hierarchy.selected].Name, kCount);
  EXPECT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
}

TEST_F(LongNamesTest, RecentClassesSavedInTheSettingsSelectTheirOwnClassAgain) {
  loadFixture();
  controller.state.SettingsPath = dir.file("tavimor.ini");
  for (const std::string& name : {kWorkplans, kWorkplan}) {
    SelectClass(controller, name);
    SelectScript(controller, object(name)->Events.find("constructor"), true);
  }
  EXPECT_THAT(controller.RecentClasses, ElementsAre(kWorkplan, kWorkplans));
  ASSERT_TRUE(SaveSettings(controller.settingsContext()));
  EXPECT_EQ(readProfileString(controller.state.SettingsPath, "StartUp", "MRU2X", ""), kWorkplans);

  controller.RecentClasses.clear();
  LoadSettings(controller.settingsContext());
  ASSERT_THAT(controller.RecentClasses, ElementsAre(kWorkplan, kWorkplans));
  SelectClass(controller, controller.RecentClasses[1]);
  EXPECT_EQ(controller.state.CurrentClass, object(kWorkplans));
}

}  // namespace
}  // namespace tavimor::testing
