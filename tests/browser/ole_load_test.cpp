// The demo loaded through the automation server gives the same class tree as through ORCA.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "corpus_application.h"
#include "load_fixture.h"
#include "support/ole_registration.h"

namespace tavimor::testing {
namespace {

const std::filesystem::path kDemoDir = std::filesystem::path(TAVIMOR_BIN_DIR) / ".." / "demo";

class OleLoadTest : public LoadTest {
 protected:
  // Loads the demo afresh and returns its class tree.
  std::string loadDemo(bool throughOrca) {
    controller.settings.PblAccessOrca = throughOrca;
    std::vector<std::string> libraries;
    for (const char* name : {"orders", "oebase", "oecust", "oeorder", "oereport"})
      libraries.push_back((kDemoDir / (std::string(name) + ".pbl")).string());
    useApplication("ordentry", libraries);
    host.classTree.clear();
    host.classesPaneOpen = false;
    load();
    return host.classTree;
  }
};

TEST_F(OleLoadTest, TheDemoLoadsThroughTheServerWithTheSameClassTreeAsThroughOrca) {
  if (!std::filesystem::exists(kDemoDir / "orders.pbl")) GTEST_SKIP() << "the demo is not part of this build";
  controller.Prefix = WinePrefix(dir.path());
  RegistryStore registry(controller.Prefix, dir.file("tmp"));
  registerOleServer(registry, "Tavimor5", binCommandLine("tavimor-oleserver", "/Automation"));

  const std::string orcaTree = loadDemo(true);
  ASSERT_FALSE(orcaTree.empty());
  const size_t orcaEntries = controller.Entries.size();
  const std::string oleTree = loadDemo(false);
  EXPECT_EQ(oleTree, orcaTree);
  EXPECT_EQ(controller.Entries.size(), orcaEntries);
  EXPECT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
}

TEST_F(OleLoadTest, TheCorpusApplicationLoadsThroughTheServerWithTheSameClassTreeAsThroughOrca) {
  controller.Prefix = WinePrefix(dir.path());
  RegistryStore registry(controller.Prefix, dir.file("tmp"));
  registerOleServer(registry, "Tavimor5", binCommandLine("tavimor-oleserver"));
  if (std::string why = loadCorpusApplication(controller); !why.empty()) GTEST_SKIP() << why;
  const std::string orcaTree = host.classTree;
  ASSERT_FALSE(orcaTree.empty());
  controller.settings.PblAccessOrca = false;
  host.classTree.clear();
  host.classesPaneOpen = false;
  ASSERT_EQ(loadCorpusApplication(controller), "");
  EXPECT_EQ(host.classTree, orcaTree);
  EXPECT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
}

}  // namespace
}  // namespace tavimor::testing
