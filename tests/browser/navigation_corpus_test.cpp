// Selecting every class of the real application in the shared corpus (PowerBuilder 6,
// code page 1253), one after another, as a user clicking through the Classes pane would.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "browser/ucontrol_navigation.h"
#include "navigation_fixture.h"
#include "support/orca_corpus.h"

namespace tavimor::testing {
namespace {

namespace fs = std::filesystem;

// What every completed item must satisfy, whatever the class.
void expectConsistentLinks(const TpObject& object, const std::string& where) {
  for (const TpEvent* e : object.Events) {
    if (e->Inherited) EXPECT_NE(e->AncestorLink, nullptr) << where << "." << e->Name;
    if (e->AncestorOnly) EXPECT_EQ(e->Kind, kKindEventAncestor) << where << "." << e->Name;
    EXPECT_EQ(e->Parent, &object) << where << "." << e->Name;
  }
}

TEST(NavigationCorpusTest, SelectingEveryClassOfTheRealApplicationRaisesNoMessage) {
  const fs::path corpus = fs::path(TAVIMOR_CORPUS_DIR) / "openpay";
  const fs::path dll = fs::path(TAVIMOR_BIN_DIR) / kDefaultOrcaName;
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "corpus not found at " << corpus;
  if (!fs::is_regular_file(dll)) GTEST_SKIP() << "ORCA library not built at " << dll;

  NavigationUiHost host;
  TController controller(host);
  controller.settings.OrcaName = kDefaultOrcaName;
  controller.settings.CodePage = 1253;
  controller.state.LibraryAccessReady = true;
  controller.state.CurrentAppName = "openpay";
  const std::string app = (corpus / "openpay.pbl").string();
  // The application library, then the library list, which starts with it again.
  controller.Libraries = {app};
  for (const std::string& name : testing::openpayLibraries()) controller.Libraries.push_back((corpus / name).string());
  ASSERT_TRUE(bindLibraryAccess(controller)) << ::testing::PrintToString(host.messageLines());
  LoadApplication(controller);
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
    if (object != controller.GlobalsObject) EXPECT_TRUE(object->AncestryResolved) << name;
    expectConsistentLinks(*object, name);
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
