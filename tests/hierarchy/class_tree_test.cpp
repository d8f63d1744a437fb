#include "hierarchy/class_tree.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "browser/browse_commands.h"
#include "browser/controller.h"
#include "support/recording_ui_host.h"

namespace tavimor {
namespace {

using testing::RecordingUiHost;

// "name depth kind image parent" of every node, for compact comparisons.
std::vector<std::string> describe(const ClassIndex& nodes) {
  std::vector<std::string> out;
  for (const ClassTreeNode& n : nodes)
    out.push_back(n.Text + " " + std::to_string(n.Depth) + " " + std::to_string(n.Kind) + " " +
                  std::to_string(n.ImageIndex) + " " + std::to_string(n.Parent));
  return out;
}

constexpr const char* kFiveLines = "globals\r\n\tglobals\r\nwindow\r\n\tw_main\r\n\t\tw_child\r\n";

TEST(ClassHierarchyText, FiveLinesGiveTwoRootsWithTheRootIconsAndTheIndexObjects) {
  RecordingUiHost host;
  const ClassIndex nodes = parseClassHierarchy(kFiveLines, host);

  // The child "\tglobals" is no keyword with its TAB, so only the roots carry a kind.
  EXPECT_EQ(describe(nodes), (std::vector<std::string>{
                                 "globals 0 23 23 -1",
                                 "globals 1 0 23 0",
                                 "window 0 68 68 -1",
                                 "w_main 1 0 68 2",
                                 "w_child 2 0 68 3",
                             }));
  std::vector<uint32_t> objects;
  for (const ClassTreeNode& n : nodes) objects.push_back(n.indexObject());
  EXPECT_EQ(objects, (std::vector<uint32_t>{23, 0x10000, 68, 0x10000, 0x20000}));
  EXPECT_TRUE(host.messages.empty());
}

struct ParseCase {
  const char* name;
  std::string text;
  std::vector<std::string> nodes;
  std::vector<std::string> messages;
};

const std::string kLongName(50, 'x');
const std::string kTwentyTabs(20, '\t');

const ParseCase kParseCases[] = {
    {"EmptyText", "", {}, {}},
    {"FinalLineWithoutCrLfIsNotShown", "window\r\n\tw_main\r\n\tw_last", {"window 0 68 68 -1", "w_main 1 0 68 0"}, {}},
    {"LoneCrWithoutLfEndsNothing", "window\r\tw_main\n", {}, {}},
    {"LongNameIsWhole", "window\r\n\t" + kLongName + "\r\n", {"window 0 68 68 -1", kLongName + " 1 0 68 0"}, {}},
    {"RootThatIsNoKeywordHasKindZero", "w_orphan\r\n\tw_child\r\n", {"w_orphan 0 0 0 -1", "w_child 1 0 0 0"}, {}},
    {"LineKindIsExactOnTheWholeLine",
     "Window\r\n\tmenu\r\nmenu\r\n",
     {"Window 0 0 0 -1", "menu 1 0 0 0", "menu 0 33 33 -1"},
     {}},
    {"SiblingsShareTheirParent",
     "menu\r\n\tm_a\r\n\t\tm_a1\r\n\tm_b\r\n",
     {"menu 0 33 33 -1", "m_a 1 0 33 0", "m_a1 2 0 33 1", "m_b 1 0 33 0"},
     {}},
    {"SkippedLevelHangsUnderTheNearestHigherNode",
     "window\r\n\tw_a\r\nmenu\r\n\t\tm_deep\r\n",
     {"window 0 68 68 -1", "w_a 1 0 68 0", "menu 0 33 33 -1", "m_deep 2 0 33 2"},
     {}},
    {"TextStartingDeeperBecomesARoot", "\tw_main\r\n", {"w_main 1 0 0 -1"}, {}},
    // Levels 1 to 19 are skipped here, so the node hangs under the root.
    {"TwentyLevelsAreShown", "window\r\n" + kTwentyTabs + "w_deep\r\n", {"window 0 68 68 -1", "w_deep 20 0 68 0"}, {}},
    {"TwentyOneLevelsStopAndKeepWhatCameBefore",
     "window\r\n\tw_main\r\n" + kTwentyTabs + "\tw_deep\r\nmenu\r\n",
     {"window 0 68 68 -1", "w_main 1 0 68 0"},
     {"Internal Error: Class Hierarchy greater than 20 levels."}},
};

class ClassHierarchyParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ClassHierarchyParse, Nodes) {
  RecordingUiHost host;
  const ClassIndex nodes = parseClassHierarchy(GetParam().text, host);
  EXPECT_EQ(describe(nodes), GetParam().nodes);
  EXPECT_EQ(host.messageLines(), GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClassHierarchyParse, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ChoiceCase {
  const char* name;
  const char* text;
  const char* select;
  bool found;
  int node;
  bool reportsMissingGlobals;
};

const ChoiceCase kChoiceCases[] = {
    {"ClassSelectsItsNode", kFiveLines, "w_child", true, 4, false},
    {"NameIgnoresCase", kFiveLines, "W_Main", true, 3, false},
    {"RootSelectsItself", kFiveLines, "window", true, 2, false},
    {"GlobalsSelectsTheChildNotTheRoot", kFiveLines, "globals", true, 1, false},
    {"GlobalsInOtherCaseSelectsTheChild", kFiveLines, "GLOBALS", true, 1, false},
    {"UnknownNameSelectsTheGlobalsChild", kFiveLines, "w_gone", false, 1, false},
    {"EmptyNameSelectsTheGlobalsChild", kFiveLines, "", false, 1, false},
    {"FirstOfTwoEqualNamesWins", "window\r\n\tw_a\r\nmenu\r\n\tw_a\r\nglobals\r\n\tglobals\r\n", "w_a", true, 1, false},
    {"UnknownNameWithoutGlobalsReports", "window\r\n\tw_main\r\n", "w_gone", false, -1, true},
    {"GlobalsWithoutChildSelectsTheRoot", "window\r\nglobals\r\n", "globals", true, 1, false},
    {"UnknownNameInEmptyTreeReports", "", "w_main", false, -1, true},
};

class ClassNodeSelection : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ClassNodeSelection, Choice) {
  const ChoiceCase& c = GetParam();
  RecordingUiHost parseHost;
  const ClassIndex nodes = parseClassHierarchy(c.text, parseHost);
  RecordingUiHost host;
  const ClassNodeChoice choice = chooseClassNode(nodes, c.select, host);
  EXPECT_EQ(choice.Found, c.found);
  EXPECT_EQ(choice.Node, c.node);
  if (c.reportsMissingGlobals) {
    EXPECT_EQ(host.messageLines(),
              std::vector<std::string>{"Internal Error: Unable to find the Globals within wClasses"});
  } else {
    EXPECT_TRUE(host.messages.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClassNodeSelection, ::testing::ValuesIn(kChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClassNodeSelection, ARootSelectsNoClassAndAPositionOutsideTheTreeNothingAtAll) {
  RecordingUiHost host;
  const ClassIndex nodes = parseClassHierarchy(kFiveLines, host);
  EXPECT_EQ(classOfNode(nodes, 0), "") << "globals, the root";
  EXPECT_EQ(classOfNode(nodes, 1), "globals") << "the globals object under it";
  EXPECT_EQ(classOfNode(nodes, 2), "") << "window, a built-in class";
  EXPECT_EQ(classOfNode(nodes, 4), "w_child");
  EXPECT_EQ(classOfNode(nodes, 5), std::nullopt);
  EXPECT_EQ(classOfNode(nodes, -1), std::nullopt);
  EXPECT_EQ(classOfNode({}, 0), std::nullopt);
}

// The recording host with the three information windows.
class InfoWindowHost : public RecordingUiHost {
 public:
  bool infoWindowOpen(InfoWindow window) override { return open.count(window) != 0; }
  void closeInfoWindow(InfoWindow window) override {
    open.erase(window);
    closed.push_back(window);
  }
  std::set<InfoWindow> open;
  std::vector<InfoWindow> closed;
};

const std::vector<std::string> kBrowseCommands = {"Print1",
                                                  "Print2",
                                                  "PrintPreview1",
                                                  "PrintPreview2",
                                                  "tbPrintBtn",
                                                  "tbPrintPreviewBtn",
                                                  "FindaClass1",
                                                  "FindaClass2",
                                                  "tbFindBtn",
                                                  "ZoomPane1",
                                                  "ZoomPane2",
                                                  "tbAncestorEventsBtn",
                                                  "tbAncestorFunctionsBtn",
                                                  "tbAncestorVariablesBtn",
                                                  "tbShowArgumentsBtn",
                                                  "JumptoPBObject1",
                                                  "tbJumptoPBObjectBtn"};

class BrowseCommands : public ::testing::Test {
 protected:
  InfoWindowHost host;
  TController controller{host};
};

TEST_F(BrowseCommands, EnablingSwitchesTheBrowsingCommandsOnAndPressesTheTogglesFromTheSettings) {
  controller.settings.AncestorEvents = true;
  controller.settings.AncestorFunctions = false;
  controller.settings.AncestorVariables = true;
  controller.settings.ShowArguments = false;
  controller.settings.ObjectInformation = true;

  EnableBrowseCommands(controller, true);

  for (const std::string& name : kBrowseCommands) EXPECT_TRUE(host.commandEnabled.at(name)) << name;
  EXPECT_TRUE(host.commandChecked.at("tbAncestorEventsBtn"));
  EXPECT_FALSE(host.commandChecked.at("tbAncestorFunctionsBtn"));
  EXPECT_TRUE(host.commandChecked.at("tbAncestorVariablesBtn"));
  EXPECT_FALSE(host.commandChecked.at("tbShowArgumentsBtn"));
  EXPECT_TRUE(host.commandEnabled.at("ObjectInformation1"));
  EXPECT_TRUE(host.commandChecked.at("ObjectInformation1"));
  EXPECT_TRUE(host.commandEnabled.at("LibraryList1"));
  EXPECT_FALSE(host.commandEnabled.at("DuplicatesList1"));  // no duplicates
  // The history commands wait for a selection.
  EXPECT_EQ(host.commandEnabled.count("Ancestor1"), 0u);
  EXPECT_TRUE(host.closed.empty());
}

TEST_F(BrowseCommands, DuplicatesListFollowsTheDuplicates) {
  controller.Duplicates = {"w_main in c:\\b.pbl"};
  EnableBrowseCommands(controller, true);
  EXPECT_TRUE(host.commandEnabled.at("DuplicatesList1"));
  EXPECT_FALSE(host.commandChecked.at("ObjectInformation1"));
}

TEST_F(BrowseCommands, DisablingSwitchesOffAndRemembersWhichInformationWindowsWereOpen) {
  controller.settings.ObjectInformation = false;
  controller.settings.LibraryList = true;
  controller.settings.DuplicateObjectsList = false;
  host.open = {BrowserHost::InfoWindow::ObjectInformation, BrowserHost::InfoWindow::DuplicateObjectsList};

  EnableBrowseCommands(controller, false);

  for (const std::string& name : kBrowseCommands) EXPECT_FALSE(host.commandEnabled.at(name)) << name;
  for (const char* name : {"Ancestor1", "Ancestor2", "tbAncestorBtn", "Descendent1", "Descendent2", "tbDescendentBtn",
                           "LibraryList1", "DuplicatesList1"})
    EXPECT_FALSE(host.commandEnabled.at(name)) << name;
  EXPECT_EQ(host.closed, (std::vector<BrowserHost::InfoWindow>{BrowserHost::InfoWindow::ObjectInformation,
                                                               BrowserHost::InfoWindow::DuplicateObjectsList}));
  EXPECT_TRUE(host.open.empty());
  EXPECT_TRUE(controller.settings.ObjectInformation);
  EXPECT_FALSE(controller.settings.LibraryList);
  EXPECT_TRUE(controller.settings.DuplicateObjectsList);
}

}  // namespace
}  // namespace tavimor
