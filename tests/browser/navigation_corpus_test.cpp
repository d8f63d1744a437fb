// Selecting every class of the real application in the shared corpus (PowerBuilder 6,
// code page 1253), one after another, as a user clicking through the Classes pane would.

#include <gtest/gtest.h>

#include <string>

#include "browser/class_selection.h"
#include "browser/object_info.h"
#include "corpus_application.h"
#include "navigation_fixture.h"

namespace tavimor::testing {
namespace {

// What every completed item must satisfy, whatever the class.
void expectConsistentLinks(const TpObject& object, const std::string& where) {
  for (const TpEvent* e : object.Events) {
    if (e->Inherited) {
      EXPECT_NE(e->AncestorLink, nullptr) << where << "." << e->Name;
    }
    if (e->AncestorOnly) {
      EXPECT_EQ(e->Kind, kKindEventAncestor) << where << "." << e->Name;
    }
    EXPECT_EQ(e->Parent, &object) << where << "." << e->Name;
  }
}

// The Object Information of a selected class: its facts, then a chain from a built-in class
// (never an empty name) down to the class itself, one level deeper each line.
void expectObjectInformation(const TController& controller, const TpLibObject& object) {
  const std::vector<std::string> lines = objectInfoLines(controller, object.Name);
  if (&object == controller.GlobalsObject) {
    EXPECT_TRUE(lines.empty());
    return;
  }
  ASSERT_GT(lines.size(), 11u) << object.Name;
  EXPECT_EQ(lines[0], "Object: " + object.Name);
  EXPECT_EQ(lines[2], "PBL: " + controller.Libraries.at(object.LibraryIndex)) << object.Name;
  EXPECT_EQ(lines[9], "Object Hierarchy:") << object.Name;
  for (size_t i = 10; i < lines.size(); ++i) {
    const std::string indent(2 * (i - 9), ' ');
    EXPECT_TRUE(lines[i].starts_with(indent) && lines[i].size() > indent.size() && lines[i][indent.size()] != ' ')
        << object.Name << ": " << lines[i];
  }
  EXPECT_EQ(lines.back(), std::string(2 * (lines.size() - 10), ' ') + object.Name);
}

TEST(NavigationCorpusTest, SelectingEveryClassOfTheRealApplicationRaisesNoMessageAndShowsItsInformation) {
  NavigationUiHost host;
  TController controller(host);
  if (const std::string missing = loadCorpusApplication(controller); !missing.empty()) GTEST_SKIP() << missing;
  ASSERT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
  ASSERT_GT(controller.Entries.size(), 200u);

  std::vector<std::string> names;
  for (const EntryRef& e : controller.Entries) names.push_back(e.Name);
  int inheritedControls = 0;
  for (const std::string& name : names) {
    SelectClass(controller, name);
    ASSERT_TRUE(host.messages.empty()) << name << ": " << ::testing::PrintToString(host.messageLines());
    TpLibObject* object = FindClassObject(controller, name);
    ASSERT_NE(object, nullptr) << name;
    EXPECT_EQ(controller.state.CurrentClass, object) << name;
    EXPECT_TRUE(object->Parsed) << name;
    if (object != controller.GlobalsObject) {
      EXPECT_TRUE(object->AncestryResolved) << name;
    }
    expectConsistentLinks(*object, name);
    expectObjectInformation(controller, *object);
    for (const TpControl* c : object->Controls) {
      expectConsistentLinks(*c, name + "." + c->Name);
      if (c->Inherited) {
        ++inheritedControls;
        EXPECT_NE(c->AncestorLink, nullptr) << name << "." << c->Name;
      }
    }
  }
  EXPECT_GT(inheritedControls, 0);
  EXPECT_FALSE(controller.state.Busy);
  EXPECT_FALSE(controller.state.CancelRequested);
}

}  // namespace
}  // namespace tavimor::testing
