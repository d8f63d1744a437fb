// The library access over scripted ORCA doubles: binding, directory reading, export.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "browser/controller.h"
#include "fake_orca_library.h"
#include "pbaccess/library_orca.h"
#include "platform/local_time.h"
#include "support/recording_ui_host.h"

namespace tavimor {
namespace {

using testing::FakeOrcaLibrary;
using testing::RecordingUiHost;

const std::string kAppLib = "/apps/demo/demo.pbl";
const std::string kCommonLib = "/apps/demo/common.pbl";
const std::string kExtraLib = "/apps/demo/extra.pbl";

class OrcaAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    controller.settings.OrcaName = "FAKEORCA.DLL";
    controller.state.CurrentAppName = "demo";
    controller.Libraries = {kAppLib, kAppLib, kCommonLib};
    fake.addLibrary(kAppLib);
    fake.addLibrary(kCommonLib);
  }

  TOrca& bind(PathResolver resolve = {}) {
    orca = std::make_unique<TOrca>(controller.libraryAccessContext(), std::move(resolve));
    EXPECT_TRUE(orca->OpenLibraryAccess());
    return *orca;
  }

  std::vector<std::string> entryNames() const {
    std::vector<std::string> names;
    for (const EntryRef& e : controller.Entries) names.push_back(e.Name);
    return names;
  }

  RecordingUiHost host;
  TController controller{host};
  FakeOrcaLibrary fake;
  std::unique_ptr<TOrca> orca;
};

// ---- binding ----

TEST_F(OrcaAccessTest, LibraryThatCannotBeLoadedGivesTheConfigurationProblemBox) {
  controller.settings.OrcaName = "NOSUCHORCA.DLL";
  TOrca access(controller.libraryAccessContext());
  EXPECT_FALSE(access.OpenLibraryAccess());
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].caption, "Configuration Problem");
  EXPECT_EQ(host.messages[0].text,
            "Tavimor Enterprise requires the PowerBuilder Enterprise Deveopment Environment. The module, "
            "NOSUCHORCA.DLL could not be loaded... LoadLibrary() Error=0.\r\n\r\nAn Error=0 indicates the DLL being "
            "loaded is a 16bit DLL when a 32bit is needed (Error=21 is the converse). Please check your Path(s) and "
            "Preferences.\r\n\r\nThe \"Registry Update\" capability on the \"PB\" tab of the Preferences Dialog may "
            "correct this problem.");
  EXPECT_EQ(host.statusHistory.front(), "Loading ORCA...");
  EXPECT_FALSE(host.busyCursor);

  // Unbound, the access reads nothing and exports nothing.
  access.ReadDirectories();
  EXPECT_TRUE(controller.Entries.empty());
}

TEST_F(OrcaAccessTest, NameWithoutExtensionBindsTheDllAsWindowsWould) {
  controller.settings.OrcaName = "FAKEORCA";  // as the settings file may hold it ("pborc60", upper-cased)
  bind().ReadDirectories();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(fake.calls("PBORCA_SessionOpen"), 1);
}

TEST_F(OrcaAccessTest, LibraryLackingAFunctionIsReportedByNameAndNeverCalled) {
  FakeOrcaLibrary incomplete("MISSINGEXPORT.DLL");
  incomplete.addLibrary(kAppLib);
  incomplete.addEntry(kAppLib, "demo", PBORCA_APPLICATION, "text");
  controller.settings.OrcaName = "MISSINGEXPORT.DLL";
  TOrca access(controller.libraryAccessContext());
  EXPECT_FALSE(access.OpenLibraryAccess());
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].caption, "Configuration Problem");
  EXPECT_NE(host.messages[0].text.find("MISSINGEXPORT.DLL"), std::string::npos);
  EXPECT_NE(host.messages[0].text.find("PBORCA_LibraryEntryExport"), std::string::npos);

  access.ReadDirectories();
  EXPECT_FALSE(access.ExportEntry("demo", controller.ExportBuffer, true));
  EXPECT_EQ(incomplete.calls("PBORCA_SessionOpen"), 0);
  EXPECT_EQ(incomplete.calls("PBORCA_LibraryDirectory"), 0);
  EXPECT_EQ(incomplete.calls("PBORCA_LibraryEntryInformation"), 0);
}

TEST_F(OrcaAccessTest, SessionOpensAtFirstReadGetsTheCodePageAndClosesWithTheAccess) {
  fake.addEntry(kAppLib, "w_main", PBORCA_WINDOW, "text");
  controller.settings.CodePage = 1253;
  bind();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(fake.calls("PBORCA_SessionOpen"), 0);
  orca->ReadDirectories();
  orca->ReadDirectories();
  EXPECT_EQ(fake.calls("PBORCA_SessionOpen"), 1);
  EXPECT_EQ(fake.codePage(), 1253);
  EXPECT_EQ(fake.openSessions(), 1);
  // A code page changed in the Preferences reaches the open session at the next load.
  controller.settings.CodePage = 1251;
  EXPECT_TRUE(orca->ExportEntry("w_main", controller.ExportBuffer, true));
  EXPECT_EQ(fake.codePage(), 1253);
  orca->ReadDirectories();
  EXPECT_EQ(fake.codePage(), 1251);
  EXPECT_EQ(fake.calls("PBORCA_SessionOpen"), 1);
  orca.reset();
  EXPECT_EQ(fake.openSessions(), 0);
}

TEST_F(OrcaAccessTest, LibraryWithoutTheCodePageFunctionIsStillUsed) {
  FakeOrcaLibrary plain("NOCODEPAGE.DLL");
  plain.addLibrary(kAppLib);
  plain.addEntry(kAppLib, "w_main", PBORCA_WINDOW, "text");
  controller.settings.OrcaName = "NOCODEPAGE.DLL";
  controller.Libraries = {kAppLib, kAppLib};
  bind().ReadDirectories();
  EXPECT_EQ(entryNames(), std::vector<std::string>{"w_main"});
  EXPECT_TRUE(orca->ExportEntry("w_main", controller.ExportBuffer, true));
  EXPECT_EQ(controller.ExportBuffer, "text");
}

TEST_F(OrcaAccessTest, OleAccessWithoutAServerGivesTheLaunchMessage) {
  controller.settings.PblAccessOrca = false;
  controller.settings.PBVersion = '5';
  TOrca access(controller.libraryAccessContext());
  EXPECT_FALSE(access.OpenLibraryAccess());
  EXPECT_EQ(host.statusHistory.front(), "Loading OLE Server");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].caption, "Configuration Problem");
  EXPECT_EQ(host.messages[0].text,
            "Tavimor could not launch the OLE server named: Tavimor5. Please ensure you have selected the correct PB "
            "Version on the PB tab of the Preferences dialog, and that you have Registered the OLE server using the "
            "Registry Update button.");
  EXPECT_EQ(fake.calls("PBORCA_SessionOpen"), 0);
}

// An access that is not the ORCA library: the OLE server's place.
class ScriptedAccess : public LibraryAccess {
 public:
  bool Open() override { return true; }
  bool ReadDirectories(LibEntryList& list) override {
    auto info = std::make_unique<TLibEntryInfo>();
    info->LibraryIndex = 1;
    info->EntryType = PBORCA_WINDOW;
    list.add("w_ole", std::move(info));
    return true;
  }
  bool ExportEntry(const std::string& name, const std::string& libraryPath, TLibEntryInfo&, bool,
                   std::string& buffer) override {
    buffer = name + " from " + libraryPath;
    return true;
  }
};

TEST_F(OrcaAccessTest, OleAccessReadsAndExportsThroughItsOwnAccess) {
  controller.settings.PblAccessOrca = false;
  TOrca access(controller.libraryAccessContext(), {},
               [](const LibraryAccessContext&) { return std::make_unique<ScriptedAccess>(); });
  ASSERT_TRUE(access.OpenLibraryAccess());
  access.ReadDirectories();
  EXPECT_EQ(entryNames(), std::vector<std::string>{"w_ole"});
  TLibEntryInfo* entry = nullptr;
  EXPECT_TRUE(access.ExportEntry("W_OLE", controller.ExportBuffer, false, entry));
  EXPECT_EQ(controller.ExportBuffer, "w_ole from " + kAppLib);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Name, "w_ole");
  EXPECT_EQ(fake.calls("PBORCA_SessionOpen"), 0);
}

// ---- directory reading ----

struct TypeFilterCase {
  const char* description;
  void (*adjust)(Settings&);
  std::vector<std::string> expected;
};

class TypeFilterTest : public OrcaAccessTest, public ::testing::WithParamInterface<TypeFilterCase> {};

TEST_P(TypeFilterTest, SettingsSelectTheEntryTypesRead) {
  const char* names[] = {"demo",  "d_list", "f_calc", "m_main",  "q_query",  "s_point",
                         "u_tab", "w_main", "p_pipe", "prj_exe", "px_proxy", "bin_data"};
  for (int32_t type = 0; type < 12; ++type) fake.addEntry(kAppLib, names[type], type);
  GetParam().adjust(controller.settings);
  bind().ReadDirectories();
  EXPECT_EQ(entryNames(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, TypeFilterTest,
    ::testing::Values(
        TypeFilterCase{"defaults", [](Settings&) {}, {"demo", "f_calc", "m_main", "s_point", "u_tab", "w_main"}},
        TypeFilterCase{
            "no globals", [](Settings& s) { s.ExportGlobals = false; }, {"demo", "m_main", "u_tab", "w_main"}},
        TypeFilterCase{"no application",
                       [](Settings& s) { s.ExportApplication = false; },
                       {"f_calc", "m_main", "s_point", "u_tab", "w_main"}},
        TypeFilterCase{
            "no menus", [](Settings& s) { s.ExportMenus = false; }, {"demo", "f_calc", "s_point", "u_tab", "w_main"}},
        TypeFilterCase{"no user objects",
                       [](Settings& s) { s.ExportUserObjects = false; },
                       {"demo", "f_calc", "m_main", "s_point", "w_main"}},
        TypeFilterCase{"no windows",
                       [](Settings& s) { s.ExportWindows = false; },
                       {"demo", "f_calc", "m_main", "s_point", "u_tab"}},
        TypeFilterCase{"nothing",
                       [](Settings& s) {
                         s.ExportGlobals = s.ExportApplication = s.ExportMenus = s.ExportUserObjects = s.ExportWindows =
                             false;
                       },
                       {}}),
    [](const auto& info) {
      std::string name = info.param.description;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

TEST_F(OrcaAccessTest, OnlyTheCurrentApplicationInTheApplicationLibraryIsRead) {
  controller.Libraries = {kAppLib, "/APPS/Demo/DEMO.PBL", kCommonLib};
  fake.addLibrary("/APPS/Demo/DEMO.PBL");
  controller.state.CurrentAppName = "Demo";
  fake.addEntry("/APPS/Demo/DEMO.PBL", "DEMO", PBORCA_APPLICATION);
  fake.addEntry("/APPS/Demo/DEMO.PBL", "other_app", PBORCA_APPLICATION);
  fake.addEntry(kCommonLib, "demo2", PBORCA_APPLICATION);
  fake.addEntry(kCommonLib, "demo", PBORCA_APPLICATION);
  bind().ReadDirectories();
  EXPECT_EQ(entryNames(), std::vector<std::string>{"DEMO"});
  EXPECT_TRUE(controller.Duplicates.empty());
}

TEST_F(OrcaAccessTest, FirstLibraryWinsAndLaterOccurrencesAreDuplicates) {
  controller.Libraries = {kAppLib, kAppLib, kCommonLib, kExtraLib};
  fake.addLibrary(kExtraLib);
  fake.addEntry(kAppLib, "w_main", PBORCA_WINDOW);
  fake.addEntry(kAppLib, "f_one", PBORCA_FUNCTION);
  fake.addEntry(kCommonLib, "W_Main", PBORCA_WINDOW);
  fake.addEntry(kCommonLib, "u_base", PBORCA_USEROBJECT);
  fake.addEntry(kExtraLib, "u_base", PBORCA_MENU);
  fake.addEntry(kExtraLib, "w_main", PBORCA_WINDOW);
  fake.addEntry(kExtraLib, "d_main", PBORCA_DATAWINDOW);  // not read, so no duplicate either
  fake.addEntry(kExtraLib, "w_extra", PBORCA_WINDOW);
  bind().ReadDirectories();

  EXPECT_EQ(entryNames(), (std::vector<std::string>{"w_main", "f_one", "u_base", "w_extra"}));
  EXPECT_EQ(controller.Duplicates,
            (std::vector<std::string>{"W_Main in " + kCommonLib, "u_base in " + kExtraLib, "w_main in " + kExtraLib}));
  ASSERT_EQ(controller.Entries.size(), 4u);
  const int16_t expectedLibrary[] = {1, 1, 2, 3};
  const int32_t expectedType[] = {PBORCA_WINDOW, PBORCA_FUNCTION, PBORCA_USEROBJECT, PBORCA_WINDOW};
  for (size_t i = 0; i < 4; ++i) {
    const EntryRef& e = controller.Entries[i];
    ASSERT_NE(e.Info, nullptr);
    EXPECT_EQ(e.Info, orca->entries().find(e.Name)->info.get());
    EXPECT_EQ(e.Info->LibraryIndex, expectedLibrary[i]) << e.Name;
    EXPECT_EQ(e.Info->EntryType, expectedType[i]) << e.Name;
    EXPECT_EQ(e.Object, nullptr);
  }
}

TEST_F(OrcaAccessTest, ProgressNamesEachLibraryAndPumpsBeforeReadingIt) {
  controller.Libraries = {kAppLib, kAppLib, kCommonLib, kExtraLib};
  fake.addLibrary(kExtraLib);
  std::vector<std::string> seen;
  host.onPump = [&] {
    if (host.statusCells[0].rfind("Reading PBL", 0) == 0) {
      seen.push_back(host.statusCells[0] + " | " + host.statusCells[2]);
      // The library is read only after the pump.
      EXPECT_EQ(fake.calls("PBORCA_LibraryDirectory"), static_cast<int>(seen.size()) - 1);
    }
  };
  bind().ReadDirectories();
  EXPECT_EQ(seen, (std::vector<std::string>{"Reading PBL 1 of 3 | " + kAppLib, "Reading PBL 2 of 3 | " + kCommonLib,
                                            "Reading PBL 3 of 3 | " + kExtraLib}));
}

TEST_F(OrcaAccessTest, CancelBetweenLibrariesStopsWithoutTouchingEntries) {
  controller.Libraries = {kAppLib, kAppLib, kCommonLib, kExtraLib};
  fake.addLibrary(kExtraLib);
  fake.addEntry(kAppLib, "w_main", PBORCA_WINDOW);
  fake.addEntry(kCommonLib, "w_other", PBORCA_WINDOW);
  controller.Entries.push_back({"previous", nullptr, nullptr});
  host.onPump = [&] {
    if (host.statusCells[0] == "Reading PBL 2 of 3") controller.state.CancelRequested = true;
  };
  bind().ReadDirectories();
  EXPECT_EQ(entryNames(), std::vector<std::string>{"previous"});
  EXPECT_EQ(fake.paths(), std::vector<std::string>{kAppLib});
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(OrcaAccessTest, UnreadableLibraryStopsTheReadWithItsMessage) {
  controller.Libraries = {kAppLib, kAppLib, "/gone/missing.pbl", kCommonLib};
  fake.addEntry(kAppLib, "w_main", PBORCA_WINDOW);
  bind().ReadDirectories();
  EXPECT_TRUE(controller.Entries.empty());
  EXPECT_EQ(host.messageLines(),
            std::vector<std::string>{"ORCA LibraryDirectory Error: The PBL named \"/gone/missing.pbl\" was not found. "
                                     "Perhaps the file has been moved or deleted."});
  EXPECT_EQ(fake.paths(), (std::vector<std::string>{kAppLib, "/gone/missing.pbl"}));
}

TEST_F(OrcaAccessTest, ANewReadReplacesTheRecordsAndDropsReferencesToTheOldOnes) {
  fake.addEntry(kAppLib, "w_main", PBORCA_WINDOW);
  bind().ReadDirectories();
  ASSERT_EQ(controller.Entries.size(), 1u);
  controller.CurrentEntry = controller.Entries[0].Info;

  // The second read stops at a library that is gone: Entries stays, but not its records.
  controller.Libraries.push_back("/gone/missing.pbl");
  orca->ReadDirectories();
  ASSERT_EQ(entryNames(), std::vector<std::string>{"w_main"});
  EXPECT_EQ(controller.Entries[0].Info, nullptr);
  EXPECT_EQ(controller.CurrentEntry, nullptr);
}

TEST_F(OrcaAccessTest, ConfiguredPathsAreResolvedForTheLibraryButShownAsConfigured) {
  controller.Libraries = {"C:\\DEMO\\DEMO.PBL", "C:\\DEMO\\DEMO.PBL", "C:\\DEMO\\COMMON.PBL"};
  fake.addEntry(kAppLib, "w_main", PBORCA_WINDOW, "text");
  fake.addEntry(kCommonLib, "w_main", PBORCA_WINDOW);
  bind([](const std::string& path) { return path == "C:\\DEMO\\DEMO.PBL" ? kAppLib : kCommonLib; }).ReadDirectories();
  EXPECT_EQ(controller.Duplicates, std::vector<std::string>{"w_main in C:\\DEMO\\COMMON.PBL"});
  EXPECT_TRUE(orca->ExportEntry("w_main", controller.ExportBuffer, true));
  EXPECT_EQ(host.statusCells[2], "C:\\DEMO\\DEMO.PBL");
  EXPECT_EQ(fake.paths(), (std::vector<std::string>{kAppLib, kCommonLib, kAppLib, kAppLib}));
}

// ---- export ----

class OrcaExportTest : public OrcaAccessTest {
 protected:
  void SetUp() override {
    OrcaAccessTest::SetUp();
    fake.addEntry(kAppLib, "w_main", PBORCA_WINDOW, "forward\r\nend forward\r\n", "Main window", 946684800, 4321);
    fake.addEntry(kCommonLib, "f_calc", PBORCA_FUNCTION, "global function long f_calc ()\r\n");
    bind().ReadDirectories();
  }
};

TEST_F(OrcaExportTest, ExportWithoutInformationLeavesTheInformationUnset) {
  TLibEntryInfo* entry = nullptr;
  EXPECT_TRUE(orca->ExportEntry("W_MAIN", controller.ExportBuffer, false, entry));
  EXPECT_EQ(controller.ExportBuffer, "forward\r\nend forward\r\n");
  ASSERT_EQ(entry, controller.Entries[0].Info);
  EXPECT_EQ(entry->Name, "w_main");
  EXPECT_EQ(entry->Modified, 0);
  EXPECT_EQ(entry->EntrySize, 0);
  EXPECT_EQ(entry->SourceSize, 0);
  EXPECT_FALSE(entry->Comment.has_value());
  EXPECT_EQ(host.statusCells[1], "w_main");
  EXPECT_EQ(host.statusCells[2], kAppLib);
  EXPECT_EQ(fake.calls("PBORCA_LibraryEntryInformation"), 0);

  // A later export with information fills it.
  EXPECT_TRUE(orca->ExportEntry("w_main", controller.ExportBuffer, true, entry));
  EXPECT_EQ(entry->Modified, localDateTimeOrDefault(946684800));
  EXPECT_EQ(entry->EntrySize, 4321);
  EXPECT_EQ(entry->SourceSize, 22);
  EXPECT_EQ(entry->Comment, "Main window");
  EXPECT_FALSE(controller.state.CancelRequested);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(OrcaExportTest, EntryWithoutCommentHasNoneAndAnUnconvertibleTimeGetsThe1980Date) {
  fake.addEntry(kExtraLib, "s_point", PBORCA_STRUCTURE, "global type s_point from structure\r\n", "", -1);
  controller.Libraries.push_back(kExtraLib);
  fake.addLibrary(kExtraLib);
  orca->ReadDirectories();
  TLibEntryInfo* entry = nullptr;
  ASSERT_TRUE(orca->ExportEntry("s_point", controller.ExportBuffer, true, entry));
  EXPECT_FALSE(entry->Comment.has_value());
  EXPECT_EQ(entry->Modified, kUnconvertedTimeStamp);
  EXPECT_EQ(decodeDateTime(entry->Modified), (DateTimeParts{1980, 1, 1, 0, 0, 0}));
}

TEST_F(OrcaExportTest, UnknownEntryIsAnInternalError) {
  controller.ExportBuffer = "previous text";
  TLibEntryInfo* entry = controller.Entries[0].Info;
  EXPECT_FALSE(orca->ExportEntry("w_nowhere", controller.ExportBuffer, false, entry));
  EXPECT_EQ(entry, nullptr);
  EXPECT_EQ(controller.ExportBuffer, "");
  EXPECT_TRUE(controller.state.CancelRequested);
  EXPECT_EQ(host.messageLines(), std::vector<std::string>{"Library Export Failed!: Internal LibraryExport error."});
}

TEST_F(OrcaExportTest, EntryTooLargeForMaxObjectSizeIsReportedAndLeavesTheBufferEmpty) {
  const std::string text = "forward\r\nend forward\r\n";
  controller.settings.MaxObjectSize = static_cast<int32_t>(text.size()) + 1;  // text and terminator fit
  EXPECT_TRUE(orca->ExportEntry("w_main", controller.ExportBuffer, false));
  EXPECT_EQ(controller.ExportBuffer, text);

  controller.settings.MaxObjectSize = static_cast<int32_t>(text.size());
  EXPECT_FALSE(orca->ExportEntry("w_main", controller.ExportBuffer, false));
  EXPECT_EQ(controller.ExportBuffer, "");
  EXPECT_TRUE(controller.state.CancelRequested);
  EXPECT_EQ(host.messageLines(),
            std::vector<std::string>{"Library Export Failed!: Tavimor was unable to export object: w_main. The return "
                                     "code from Library Export was: -10. A -10 indicates that the Preference for "
                                     "MaxObjectSize is too small."});
}

TEST_F(OrcaExportTest, ExportFailureShowsTheCodeAsA16BitValue) {
  struct Case {
    int32_t result;
    const char* shown;
  };
  for (Case c : {Case{PBORCA_LIBIOERROR, "-7"}, Case{PBORCA_OBJNOTFOUND, "-3"}, Case{0x1FFF6, "-10"}}) {
    host.messages.clear();
    controller.state.CancelRequested = false;
    controller.ExportBuffer = "previous text";
    fake.setExportResult("f_calc", c.result);
    EXPECT_FALSE(orca->ExportEntry("f_calc", controller.ExportBuffer, false));
    EXPECT_EQ(controller.ExportBuffer, "");
    EXPECT_TRUE(controller.state.CancelRequested);
    EXPECT_EQ(
        host.messageLines(),
        std::vector<std::string>{std::string("Library Export Failed!: Tavimor was unable to export object: "
                                             "f_calc. The return code from Library Export was: ") +
                                 c.shown + ". A -10 indicates that the Preference for MaxObjectSize is too small."});
  }
}

TEST_F(OrcaExportTest, InformationFailureStopsBeforeTheExportAndKeepsTheBuffer) {
  controller.ExportBuffer = "previous text";
  fake.setInformationResult("w_main", PBORCA_OBJNOTFOUND);
  TLibEntryInfo* entry = nullptr;
  EXPECT_FALSE(orca->ExportEntry("w_main", controller.ExportBuffer, true, entry));
  EXPECT_EQ(entry, controller.Entries[0].Info);
  EXPECT_EQ(controller.ExportBuffer, "previous text");
  EXPECT_TRUE(controller.state.CancelRequested);
  EXPECT_EQ(fake.calls("PBORCA_LibraryEntryExport"), 0);
  EXPECT_EQ(host.messageLines(), std::vector<std::string>{"LibraryEntryInformation: LibEntryInformation failed for "
                                                          "object: w_main. The return code was: -3."});
}

}  // namespace
}  // namespace tavimor
