// The information windows without a window: the Object Information lines, the captions and
// lines of the two lists, Find a Class's incremental search, and the commands that open,
// close and remember the windows.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "browser/browse_commands.h"
#include "browser/class_selection.h"
#include "browser/controller.h"
#include "browser/entry_lookup.h"
#include "browser/find_class.h"
#include "browser/info_window_commands.h"
#include "browser/info_window_texts.h"
#include "browser/object_info.h"
#include "model/kind_table.h"
#include "support/recording_ui_host.h"

namespace tavimor::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using InfoWindow = BrowserHost::InfoWindow;

// A host whose information windows behave as the real ones: opening creates the window,
// closing destroys it (which clears its setting), and Object Information records what it
// was asked to show.
class InfoWindowsHost : public RecordingUiHost {
 public:
  bool infoWindowOpen(InfoWindow window) override { return open.count(window) != 0; }
  void openInfoWindow(InfoWindow window) override {
    events.push_back("open " + nameOf(window));
    if (open.insert(window).second && controller) InfoWindowCreated(*controller, window);
  }
  void closeInfoWindow(InfoWindow window) override {
    events.push_back("close " + nameOf(window));
    if (open.erase(window) && controller) InfoWindowDestroyed(*controller, window);
  }
  bool objectInfoOpen() override { return infoWindowOpen(InfoWindow::ObjectInformation); }
  void showObjectInfo(const std::string& name) override { events.push_back("show " + name); }
  void bringMainWindowToFront() override { events.push_back("main window to front"); }
  void bringClassesPaneToFront() override {}

  static std::string nameOf(InfoWindow window) {
    switch (window) {
      case InfoWindow::ObjectInformation: return "object information";
      case InfoWindow::LibraryList: return "library list";
      case InfoWindow::DuplicateObjectsList: return "duplicates";
    }
    return "?";
  }

  TController* controller = nullptr;
  std::set<InfoWindow> open;
  std::vector<std::string> events;
};

// A controller with entry objects made by hand: kind, library and ancestor links as a load
// and the inheritance resolution leave them.
class InfoWindowsTest : public ::testing::Test {
 protected:
  InfoWindowsTest() {
    host.controller = &controller;
    controller.ObjectManager = std::make_unique<TObjectManager>();
    controller.GlobalsObject = controller.ObjectManager->newGlobalsObject();
    controller.Libraries = {"/apps/demo.pbl", "/apps/demo.pbl", "/apps/shared.pbl"};
    controller.Entries.push_back({"globals", nullptr, controller.GlobalsObject});
  }

  TpLibObject& entry(const std::string& name, ObjectKind kind, const std::string& ancestorName,
                     TpLibObject* ancestor = nullptr) {
    TpLibObject* object = controller.ObjectManager->NewLibObject();
    object->Name = name;
    object->Kind = kind;
    object->AncestorName = ancestorName;
    object->AncestorLink = ancestor;
    object->Inherited = ancestor != nullptr;
    object->LibraryIndex = 2;
    object->Modified = encodeDateTime({2026, 12, 24, 14, 5, 0});
    object->EntrySize = 4096;
    object->SourceSize = 1234;
    controller.Entries.push_back({name, nullptr, object});
    sortEntries(controller.Entries);
    return *object;
  }

  std::vector<std::string> info(const std::string& name) {
    return objectInfoLines(controller, name, formatIsoDateTime);
  }
  // The lines after "Object Hierarchy:".
  std::vector<std::string> hierarchy(const std::string& name) {
    std::vector<std::string> lines = info(name);
    auto heading = std::find(lines.begin(), lines.end(), "Object Hierarchy:");
    if (heading == lines.end()) return {};
    return {heading + 1, lines.end()};
  }

  InfoWindowsHost host;
  TController controller{host};
};

TEST_F(InfoWindowsTest, AClassStraightFromAWindowShowsItsLibraryFactsAndTwoHierarchyLines) {
  TpLibObject& main = entry("w_main", kKindWindow, "window");
  main.Comment = "The frame";
  EXPECT_THAT(info("W_MAIN"),
              ElementsAre("Object: w_main", "Type: window", "PBL: /apps/shared.pbl", "Modified: 2026-12-24 14:05:00",
                          "EntrySize: 4096", "SourceSize: 1234", "Comment: The frame", " ", " ",
                          "Object Hierarchy:", "  window", "    w_main"));
}

TEST_F(InfoWindowsTest, TheChainRunsFromTheBuiltInClassDownToTheClassOneLevelDeeperEachLine) {
  TpLibObject& grand = entry("u_grand", kKindUserobject, "userobject");
  TpLibObject& parent = entry("u_parent", kKindUserobject, "u_grand", &grand);
  entry("u_child", kKindUserobject, "u_parent", &parent);
  entry("f_calc", kKindFunction, "function_object");
  entry("s_point", kKindStructure, "structure");
  // A class whose ancestor is in no library: the chain starts at the name it gives.
  entry("w_orphan", kKindWindow, "w_missing");

  EXPECT_THAT(hierarchy("u_child"), ElementsAre("  userobject", "    u_grand", "      u_parent", "        u_child"));
  EXPECT_THAT(hierarchy("f_calc"), ElementsAre("  function_object", "    f_calc"));
  EXPECT_THAT(hierarchy("s_point"), ElementsAre("  structure", "    s_point"));
  EXPECT_THAT(hierarchy("w_orphan"), ElementsAre("  w_missing", "    w_orphan"));
  EXPECT_EQ(info("f_calc")[1], "Type: function");
}

TEST_F(InfoWindowsTest, AnAncestorLoopEndsTheChainInsteadOfRunningForever) {
  TpLibObject& a = entry("w_a", kKindWindow, "w_b");
  TpLibObject& b = entry("w_b", kKindWindow, "w_a", &a);
  a.AncestorLink = &b;
  EXPECT_THAT(hierarchy("w_a"), ElementsAre("  w_a", "    w_b", "      w_a"));
}

TEST_F(InfoWindowsTest, AnEntryWithoutCommentOrKnownLibraryKeepsTheLinesWithNothingAfterThem) {
  TpLibObject& main = entry("w_main", kKindWindow, "window");
  main.LibraryIndex = 7;
  const std::vector<std::string> lines = info("w_main");
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[2], "PBL: ");
  EXPECT_EQ(lines[6], "Comment: ");
}

TEST_F(InfoWindowsTest, TheGlobalsAndNamesWithoutAnEntryShowNothing) {
  entry("w_main", kKindWindow, "window");
  for (const char* name : {"globals", "GLOBALS", "w_gone", ""}) EXPECT_THAT(info(name), IsEmpty()) << name;
}

TEST_F(InfoWindowsTest, TheCommandShowsTheCurrentClassOrTheItemChosenAmongTheGlobals) {
  TpLibObject& calc = entry("f_calc", kKindFunction, "function_object");
  controller.state.CurrentClassName = "w_main";
  controller.CurrentScriptObject = &calc;
  EXPECT_EQ(objectInfoClassName(controller), "w_main");
  controller.state.CurrentClassName = "globals";
  EXPECT_EQ(objectInfoClassName(controller), "f_calc");
  controller.CurrentScriptObject = nullptr;
  EXPECT_EQ(objectInfoClassName(controller), "globals");  // which shows an empty window
}

TEST(InfoWindowTexts, CaptionsCountTheLinesWithAPluralOnlyForMoreThanOne) {
  EXPECT_EQ(libraryListCaption(1), "Library List : 1 PBL");
  EXPECT_EQ(libraryListCaption(2), "Library List : 2 PBLs");
  EXPECT_EQ(duplicatesCaption(1), "Duplicate Objects List : 1 Duplicate");
  EXPECT_EQ(duplicatesCaption(3), "Duplicate Objects List : 3 Duplicates");
  EXPECT_EQ(findClassCaption(1204), "Find a Class (1204 Objects)");
}

TEST(InfoWindowTexts, TheLibraryListLeavesOutTheApplicationLibrary) {
  EXPECT_THAT(libraryListLines({"/a/app.pbl", "/a/app.pbl", "/a/lib.pbl"}), ElementsAre("/a/app.pbl", "/a/lib.pbl"));
  EXPECT_THAT(libraryListLines({}), IsEmpty());
}

struct SearchCase {
  const char* text;
  int expected;  // position selected, -1 for none (the selection stays)
};

class FindClassSearch : public ::testing::TestWithParam<SearchCase> {};

// In the entries' order: letter case ignored, punctuation before digits before letters.
const std::vector<std::string> kNames = {"d_orders", "f_calc", "globals", "w_about", "w_main", "w1", "wa_x", "x_last"};

TEST_P(FindClassSearch, SelectsTheFirstNameNotBeforeTheTextInTheListsOwnOrder) {
  const std::optional<size_t> found = firstNameNotLess(kNames, GetParam().text);
  EXPECT_EQ(found ? static_cast<int>(*found) : -1, GetParam().expected);
}

const SearchCase kSearchCases[] = {
    {"", 0},         // the first name
    {"w_", 3},       // the first name beginning with w_
    {"w_m", 4},      // the first beginning with w_m
    {"w_main", 4},   // the name itself
    {"w_mz", 5},     // past the names beginning with w_m: w1, since "_" sorts before "1"
    {"y", -1},       // greater than every name
    {"W_MAIN", 4},   // letter case ignored, as in the list
    {"w1", 5},       // the name itself, not the first name beginning with "w_"
    {"w10", 6},      // past w1
    {"globals", 2},  // a name in the middle
};

INSTANTIATE_TEST_SUITE_P(Cases, FindClassSearch, ::testing::ValuesIn(kSearchCases));

TEST(FindClassSearchText, TypingAWholeNameSelectsItWhereCharacterCodesWouldNot) {
  // "step1_seasons" has a greater code than "step_..." but sorts after it in the list.
  const std::vector<std::string> names = {"step_kratapod_form", "step_z", "step1_seasons", "step2"};
  EXPECT_EQ(firstNameNotLess(names, "step1_seasons"), 2u);
  EXPECT_EQ(firstNameNotLess(names, "step1"), 2u);
}

TEST(FindClassSearchText, TheFilterShowsNamesBeginningWithTheTextFirstThenThoseContainingIt) {
  const std::vector<std::string> names = {"d_customer", "n_cust", "u_x", "w_cust_list", "w_Customer"};
  struct Case {
    const char* text;
    std::vector<std::string> shown;
  } cases[] = {
      {"", names},
      {"cust", {"d_customer", "n_cust", "w_cust_list", "w_Customer"}},
      {"w_c", {"w_cust_list", "w_Customer"}},
      {"N_", {"n_cust"}},
      {"ust", {"d_customer", "n_cust", "w_cust_list", "w_Customer"}},  // none begins with it: list order
      {"zzz", names},  // nothing contains it: every name, so the type-ahead still moves
  };
  for (const Case& c : cases) EXPECT_EQ(filteredClassNames(names, c.text), c.shown) << c.text;
}

TEST(FindClassSearchText, WithoutNameStartingLikeTheTextTheNextNameIsChosen) {
  EXPECT_EQ(firstNameNotLess({"d_x", "u_x", "wa", "x"}, "w_"), 2u);
  EXPECT_EQ(firstNameNotLess({}, ""), std::nullopt);
}

TEST_F(InfoWindowsTest, FindAClassListsEveryEntryInOrderAndSelectsTheChosenClass) {
  entry("w_main", kKindWindow, "window");
  entry("d_orders", kKindDatawindow, "datawindow");
  EXPECT_THAT(findClassNames(controller.Entries), ElementsAre("d_orders", "globals", "w_main"));

  FindClassChosen(controller, "");
  EXPECT_EQ(controller.state.CurrentClassName, "");  // Select without a name ends like Cancel
  controller.state.Busy = true;
  EXPECT_FALSE(findClassAvailable(controller));
  FindClassChosen(controller, "w_main");
  EXPECT_EQ(controller.state.CurrentClassName, "");
  controller.state.Busy = false;
  FindClassChosen(controller, "w_main");
  EXPECT_EQ(controller.state.CurrentClassName, "w_main");
  EXPECT_EQ(controller.state.CurrentClass, FindClassObject(controller, "w_main"));
}

TEST_F(InfoWindowsTest, ObjectInformationOpensInFrontOfNothingButTheMainWindowAndShowsTheCurrentClass) {
  controller.state.CurrentClassName = "w_main";
  ToggleInfoWindow(controller, InfoWindow::ObjectInformation);
  EXPECT_THAT(host.events, ElementsAre("open object information", "main window to front", "show w_main"));
  EXPECT_TRUE(host.commandChecked.at("ObjectInformation1"));
  EXPECT_TRUE(controller.settings.ObjectInformation);

  host.events.clear();
  ToggleInfoWindow(controller, InfoWindow::ObjectInformation);
  EXPECT_THAT(host.events, ElementsAre("close object information"));
  EXPECT_FALSE(host.commandChecked.at("ObjectInformation1"));
  EXPECT_FALSE(controller.settings.ObjectInformation);
}

TEST_F(InfoWindowsTest, TheListWindowsToggleWithTheirCheckMarksAndFillThemselves) {
  for (InfoWindow window : {InfoWindow::LibraryList, InfoWindow::DuplicateObjectsList}) {
    const std::string name = InfoWindowsHost::nameOf(window);
    const char* command = window == InfoWindow::LibraryList ? "LibraryList1" : "DuplicatesList1";
    host.events.clear();
    ToggleInfoWindow(controller, window);
    EXPECT_THAT(host.events, ElementsAre("open " + name));
    EXPECT_TRUE(host.commandChecked.at(command)) << name;
    ToggleInfoWindow(controller, window);
    EXPECT_THAT(host.events, ElementsAre("open " + name, "close " + name));
    EXPECT_FALSE(host.commandChecked.at(command)) << name;
  }
  // Only Object Information records on creation that it is open.
  EXPECT_FALSE(controller.settings.LibraryList);
  EXPECT_FALSE(controller.settings.DuplicateObjectsList);
}

// Destroying a window clears its setting; the Classes pane's close must still remember it.
TEST_F(InfoWindowsTest, ClosingTheClassesPaneRemembersTheOpenWindowsAndTheNextLoadReopensThem) {
  controller.Duplicates = {"w_main in /apps/shared.pbl"};
  ToggleInfoWindow(controller, InfoWindow::ObjectInformation);
  ToggleInfoWindow(controller, InfoWindow::DuplicateObjectsList);
  controller.settings.LibraryList = true;  // stale: the window is not open

  host.events.clear();
  EnableBrowseCommands(controller, false);
  EXPECT_THAT(host.events, ElementsAre("close object information", "close duplicates"));
  EXPECT_TRUE(controller.settings.ObjectInformation);
  EXPECT_TRUE(controller.settings.DuplicateObjectsList);
  EXPECT_FALSE(controller.settings.LibraryList);

  host.events.clear();
  OpenRememberedInfoWindows(controller);
  EXPECT_THAT(host.events, ElementsAre("open object information", "open duplicates"));

  // Without duplicates the next load leaves the Duplicate Objects List closed.
  EnableBrowseCommands(controller, false);
  controller.Duplicates.clear();
  controller.settings.LibraryList = true;
  host.events.clear();
  OpenRememberedInfoWindows(controller);
  EXPECT_THAT(host.events, ElementsAre("open object information", "open library list"));
}

}  // namespace
}  // namespace tavimor::testing
