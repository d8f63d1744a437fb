// The library access through the automation server: binding, ReadDirectoriesOle,
// ExportEntryOle, over the real tavimor-oleserver registered in a test prefix.

#include "pbaccess/ole_access.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "browser/controller.h"
#include "orca/orca_api.h"
#include "pbaccess/library_orca.h"
#include "support/entry_sources.h"
#include "support/ole_registration.h"
#include "support/pbl_fixture.h"
#include "support/recording_ui_host.h"

namespace tavimor {
namespace {

using namespace std::chrono_literals;
using testing::binCommandLine;
using testing::registerOleServer;
using testing::sourceEntry;

class OleAccessTest : public ::testing::Test {
 protected:
  OleAccessTest() {
    controller.Prefix = WinePrefix(dir.path());
    controller.settings.PblAccessOrca = false;
    controller.settings.PBVersion = '6';
    controller.settings.ExportMenus = false;  // the server is not filtered by the entry-type settings
    controller.settings.ExportApplication = false;
    appLib = testing::writeFixture(
        dir, "app.pbl",
        {sourceEntry("w_main.srw", testing::classSource("w_main", "window"), "Main"),
         sourceEntry("m_main.srm", testing::classSource("m_main", "menu")),
         sourceEntry("demo.sra", testing::applicationSource("demo")), sourceEntry("d_list.srd", "datawindow text")},
        testing::ansiLibrary());
    commonLib = testing::writeFixture(dir, "common.pbl",
                                      {sourceEntry("w_main.srw", testing::classSource("w_main", "window")),
                                       sourceEntry("f_calc.srf", testing::functionSource("f_calc")),
                                       sourceEntry("u_tab.sru", testing::classSource("u_tab", "userobject"))},
                                      testing::ansiLibrary());
    controller.state.CurrentAppName = "other";  // the application entry's name is not compared
    controller.Libraries = {appLib, commonLib, appLib};
  }

  void registerServer(const std::string& commandLine) {
    RegistryStore registry(controller.Prefix, dir.file("tmp"));
    registerOleServer(registry, "Tavimor6", commandLine);
  }

  TOrca& bind() {
    orca = std::make_unique<TOrca>(
        controller.libraryAccessContext(), PathResolver{},
        [](const LibraryAccessContext& context) { return std::make_unique<OleAccess>(context, 2000ms); });
    EXPECT_TRUE(orca->OpenLibraryAccess()) << ::testing::PrintToString(host.messageLines());
    return *orca;
  }

  std::vector<std::string> entryNames() const {
    std::vector<std::string> names;
    for (const EntryRef& e : controller.Entries) names.push_back(e.Name);
    return names;
  }

  testing::ScratchDir dir;
  testing::RecordingUiHost host;
  TController controller{host};
  std::string appLib;
  std::string commonLib;
  std::unique_ptr<TOrca> orca;
};

TEST_F(OleAccessTest, AnUnregisteredServerGivesTheLaunchMessage) {
  controller.settings.PBVersion = '5';
  registerServer(binCommandLine("tavimor-oleserver"));  // Tavimor6 only
  TOrca access(controller.libraryAccessContext(), PathResolver{},
               [](const LibraryAccessContext& context) { return std::make_unique<OleAccess>(context); });
  EXPECT_FALSE(access.OpenLibraryAccess());
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].caption, "Configuration Problem");
  EXPECT_EQ(host.messages[0].text, oleLaunchFailureText("Tavimor5"));
}

TEST_F(OleAccessTest, ReadsTheApplicationFirstThenEachLibrarysTypesInOrderUnfiltered) {
  registerServer(binCommandLine("tavimor-oleserver", "/Automation"));
  bind().ReadDirectories();
  EXPECT_EQ(entryNames(), (std::vector<std::string>{"demo", "w_main", "u_tab", "f_calc", "m_main"}));
  EXPECT_EQ(controller.Duplicates, std::vector<std::string>{"w_main in " + appLib});
  EXPECT_TRUE(host.messages.empty());
  std::vector<std::string> progress;
  for (const std::string& text : host.statusHistory)
    if (text.starts_with("Reading PBL")) progress.push_back(text);
  EXPECT_EQ(progress, (std::vector<std::string>{"Reading PBL 1 of 2", "Reading PBL 2 of 2"}));

  const LibEntryList::Item* main = orca->entries().find("w_main");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->info->LibraryIndex, 1);  // the common library comes first on the list
  const LibEntryList::Item* menu = orca->entries().find("m_main");
  EXPECT_EQ(menu->info->LibraryIndex, 2);
  EXPECT_EQ(menu->info->EntryType, PBORCA_MENU);
}

TEST_F(OleAccessTest, ExportsTheEntrysSourceAndAFailedExportLeavesTheBufferEmpty) {
  registerServer(binCommandLine("tavimor-oleserver"));
  TOrca& access = bind();
  access.ReadDirectories();
  ASSERT_TRUE(access.ExportEntry("u_tab", controller.ExportBuffer, true));
  EXPECT_EQ(controller.ExportBuffer, testing::classSource("u_tab", "userobject"));
  EXPECT_EQ(host.statusCells[1], "u_tab");
  EXPECT_EQ(host.statusCells[2], commonLib);

  std::filesystem::remove(commonLib);  // the export of a library that is gone fails quietly
  EXPECT_TRUE(access.ExportEntry("u_tab", controller.ExportBuffer, false));
  EXPECT_EQ(controller.ExportBuffer, "");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(controller.state.CancelRequested);
}

TEST_F(OleAccessTest, AFailingCallEndsTheReadingWithoutAMessageAndKeepsWhatWasRead) {
  registerServer(binCommandLine("tavimor-oleserver"));
  controller.Libraries.push_back(dir.file("missing.pbl"));
  bind().ReadDirectories();
  EXPECT_EQ(entryNames(), (std::vector<std::string>{"demo", "w_main", "u_tab", "f_calc", "m_main"}));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(OleAccessTest, AServerThatDiesOrHangsEndsTheReadingWithoutAMessage) {
  for (const char* mode : {"crash", "hang"}) {
    registerServer(binCommandLine("fake-oleserver", mode));
    const auto before = std::chrono::steady_clock::now();
    bind().ReadDirectories();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 8s) << mode;
    EXPECT_TRUE(controller.Entries.empty()) << mode;
    EXPECT_TRUE(host.messages.empty()) << mode;
  }
}

}  // namespace
}  // namespace tavimor
