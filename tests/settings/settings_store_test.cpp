#include "settings/settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/profile_file.h"
#include "platform/safe_file.h"
#include "settings/first_run_settings.h"
#include "settings/settings_location.h"
#include "settings_fixture.h"

namespace tavimor {
namespace {

using testing::FakeForm;
using testing::RecordingUiHost;
using testing::RecordOwner;
using testing::ScratchDir;
using testing::SettingsStore;

TEST_F(SettingsStore, NoFileGivesTheDefaultsSilentlyAndCreatesNothing) {
  controller.RecentClasses = {"stale"};
  LoadSettings(controller.settingsContext());
  EXPECT_EQ(controller.settings, Settings{});
  EXPECT_EQ(controller.settings.IniPath, "c:\\pb4");
  EXPECT_EQ(controller.settings.StartUpOption, "select");
  EXPECT_TRUE(controller.RecentClasses.empty());
  EXPECT_EQ(controller.DefaultFontObject, (FontRecord{"Arial", 8, 0}));
  EXPECT_EQ(controller.PrintHeaderFont.FontName, "Arial");

  FakeForm pane("TwClasses", true);
  PaneSettings record;
  record.FontName = "stale";
  ReadFormPlacement(controller.settingsContext(), pane, false, record);
  EXPECT_EQ((std::vector<int32_t>{record.Left, record.Top, record.Width, record.Height}),
            (std::vector<int32_t>{100, 100, 200, 200}));
  EXPECT_EQ(record.FontChoice, "default");
  EXPECT_EQ(record.FontName, "Arial");
  EXPECT_EQ(record.FontSize, 8);

  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(std::filesystem::exists(path()));
}

// The bounds a window of `section` reads, laid out in `area`.
std::vector<int32_t> placementOf(RecordOwner& controller, const std::string& section, const ScreenArea& area) {
  FakeForm form(section, section.starts_with("Tw"));
  form.area = area;
  PaneSettings record;
  ReadFormPlacement(controller.settingsContext(), form, false, record);
  return {record.Left, record.Top, record.Width, record.Height};
}

// Without a file at the start, what the file lacks comes from the first-run settings for the
// whole session, also once the session has written a file of its own.
TEST_F(SettingsStore, AFirstRunTakesTheFirstRunSettingsForWhatTheFileLacks) {
  decideFirstRun(controller.state);
  ASSERT_TRUE(controller.state.firstRun);
  const ScreenArea screen{0, 0, 1600, 1000};
  const ScreenArea demoPaneArea{0, 0, 1090, 620};
  for (const bool written : {false, true}) {
    SCOPED_TRACE(written ? "after the session wrote the file" : "no file");
    if (written) writeFile("[StartUp]\r\nAppName=pay\r\n[TwClasses]\r\nx=7\r\n");
    LoadSettings(controller.settingsContext());
    Settings expected;
    expected.MaxObjectSize = 16777216;
    EXPECT_EQ(controller.settings, expected);
    EXPECT_EQ(placementOf(controller, "TMainForm", screen), (std::vector<int32_t>{160, 100, 1280, 800}));
    EXPECT_EQ(placementOf(controller, "TMainForm", {1600, 24, 1000, 776}), (std::vector<int32_t>{1700, 102, 800, 620}));
    EXPECT_EQ(placementOf(controller, "TwClasses", demoPaneArea), (std::vector<int32_t>{written ? 7 : 0, 0, 260, 620}));
    EXPECT_EQ(placementOf(controller, "TwScript", demoPaneArea), (std::vector<int32_t>{510, 230, 580, 390}));
    EXPECT_EQ(placementOf(controller, "TwOInfo", screen), (std::vector<int32_t>{540, 270, 520, 460}));
    EXPECT_EQ(placementOf(controller, "TwDups", screen), (std::vector<int32_t>{588, 388, 520, 320}));
    EXPECT_EQ(placementOf(controller, "TwOther", screen), (std::vector<int32_t>{100, 100, 200, 200}));
  }
  // A stored size is kept; one that is no number or too small gives the first-run size.
  for (const auto& [stored, size] :
       std::vector<std::pair<std::string, int32_t>>{{"300000", 300000}, {"abc", 16777216}, {"1000", 16777216}}) {
    writeFile("[StartUp]\r\nMaxObjectSize=" + stored + "\r\n");
    LoadSettings(controller.settingsContext());
    EXPECT_EQ(controller.settings.MaxObjectSize, size) << stored;
  }
  EXPECT_TRUE(host.messages.empty());
}

// The exit of a first run adds what the file lacks of the first-run placements, and only that;
// outside a first run it writes nothing.
TEST_F(SettingsStore, AFirstRunLeavesEveryFirstRunPlacementInTheFile) {
  const std::string session = "[TwClasses]\r\nx=7\r\n[TMainForm]\r\nx=1\r\ny=2\r\nheight=3\r\nwidth=4\r\n";
  writeFile(session);
  EXPECT_TRUE(WriteFirstRunPlacements(controller.settingsContext(), {0, 0, 1600, 1000}, {0, 0, 1090, 620}));
  EXPECT_TRUE(fileText() == session) << "not a first run";

  controller.state.firstRun = true;
  EXPECT_TRUE(WriteFirstRunPlacements(controller.settingsContext(), {0, 0, 1600, 1000}, {0, 0, 1090, 620}));
  controller.state.firstRun = false;
  EXPECT_EQ(placementOf(controller, "TMainForm", {}), (std::vector<int32_t>{1, 2, 4, 3}));
  EXPECT_EQ(placementOf(controller, "TwClasses", {}), (std::vector<int32_t>{7, 0, 260, 620}));
  EXPECT_EQ(placementOf(controller, "TwScript", {}), (std::vector<int32_t>{510, 230, 580, 390}));
  EXPECT_EQ(placementOf(controller, "TwDups", {}), (std::vector<int32_t>{588, 388, 520, 320}));
  EXPECT_TRUE(fileText().starts_with("[TwClasses]\r\nx=7\r\ny=0\r\n")) << fileText();
  EXPECT_TRUE(host.messages.empty());
}

// A file there at the start, even an empty one, is read as it is: the defaults fill its gaps,
// and reading writes nothing.
TEST_F(SettingsStore, AnExistingFileIsReadAsItIsAndStaysByteIdentical) {
  const std::string oldValues =
      "[StartUp]\r\nMaxObjectSize=250000\r\n[TMainForm]\r\nx=100\r\ny=100\r\nheight=200\r\nwidth=200\r\n";
  for (const std::string& text : {oldValues, std::string()}) {
    SCOPED_TRACE(text.empty() ? "empty file" : "old values");
    writeFile(text);
    controller.state.firstRun = true;
    decideFirstRun(controller.state);
    EXPECT_FALSE(controller.state.firstRun);
    LoadSettings(controller.settingsContext());
    EXPECT_EQ(controller.settings, Settings{});
    EXPECT_EQ(controller.settings.MaxObjectSize, 250000);
    for (const char* section : {"TMainForm", "TwClasses", "TwOInfo"})
      EXPECT_EQ(placementOf(controller, section, {0, 0, 1600, 1000}), (std::vector<int32_t>{100, 100, 200, 200}))
          << section;
    EXPECT_TRUE(fileText() == text);
  }
}

TEST_F(SettingsStore, LoadsStoredValuesWithTheirCorrections) {
  std::string longText(300, 'p');
  struct Case {
    std::string line;
    std::function<std::string(const Settings&)> field;
    std::string expected;
  } cases[] = {
      {"MaxObjectSize=59999", [](const Settings& s) { return std::to_string(s.MaxObjectSize); }, "250000"},
      {"MaxObjectSize=60000", [](const Settings& s) { return std::to_string(s.MaxObjectSize); }, "60000"},
      {"MaxObjectSize=-1", [](const Settings& s) { return std::to_string(s.MaxObjectSize); }, "250000"},
      {"MaxObjectSize=12.5", [](const Settings& s) { return std::to_string(s.MaxObjectSize); }, "250000"},
      {"MaxObjectSize=0x10000", [](const Settings& s) { return std::to_string(s.MaxObjectSize); }, "65536"},
      {"ORCAName=pborc60", [](const Settings& s) { return s.OrcaName; }, "PBORC60"},
      {"ORCAName=" + std::string(50, 'x'), [](const Settings& s) { return s.OrcaName; }, std::string(40, 'X')},
      {"PBVersion=50", [](const Settings& s) { return std::string(1, s.PBVersion); }, "5"},
      {"PBVersion=6", [](const Settings& s) { return std::string(1, s.PBVersion); }, "6"},
      {"PBVersion=", [](const Settings& s) { return std::string(1, s.PBVersion); }, "5"},
      {"IniPath=" + longText, [](const Settings& s) { return s.IniPath; }, std::string(255, 'p')},
      {"IniPrecedence=PB", [](const Settings& s) { return s.IniPrecedence; }, "PB"},
      {"globals=0", [](const Settings& s) { return std::to_string(s.ExportGlobals); }, "0"},
      {"Globals=yes", [](const Settings& s) { return std::to_string(s.ExportGlobals); }, "1"},
      {"MDI=2", [](const Settings& s) { return std::to_string(s.MdiPanes); }, "1"},
      {"MDI=0", [](const Settings& s) { return std::to_string(s.MdiPanes); }, "0"},
      {"ParseUpFront=0x1", [](const Settings& s) { return std::to_string(s.ParseUpFront); }, "1"},
      {"CodePage=1253", [](const Settings& s) { return std::to_string(s.CodePage); }, "1253"},
      {"CodePage=932", [](const Settings& s) { return std::to_string(s.CodePage); }, "932"},
      {"CodePage=437", [](const Settings& s) { return std::to_string(s.CodePage); }, "1252"},  // not converted
      {"CodePage=greek", [](const Settings& s) { return std::to_string(s.CodePage); }, "1252"},
      {"SyntaxHighlight=0", [](const Settings& s) { return std::to_string(s.SyntaxHighlight); }, "0"},
      {"SkipDamagedEntries=1", [](const Settings& s) { return std::to_string(s.SkipDamagedEntries); }, "1"},
      {"SkipDamagedEntries=", [](const Settings& s) { return std::to_string(s.SkipDamagedEntries); }, "0"},
  };
  for (const auto& c : cases) {
    writeFile("[startup]\r\n" + c.line + "\r\n");
    controller.settings = Settings{};
    LoadSettings(controller.settingsContext());
    EXPECT_EQ(c.field(controller.settings), c.expected) << c.line;
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SettingsStore, RecentClassesSkipEmptyAndSingleBlankEntries) {
  writeFile("[StartUp]\r\nMRU1X=w_main\r\nMRU2X=\r\nMRU3X=\" \"\r\nMRU4X=u_base\r\nMRU5X=\"  \"\r\nMRU9X=n_last\r\n");
  LoadSettings(controller.settingsContext());
  EXPECT_EQ(controller.RecentClasses, (std::vector<std::string>{"w_main", "u_base", "  ", "n_last"}));
}

TEST_F(SettingsStore, SavesANewFileInTheFixedOrderCreatingItsDirectory) {
  controller.state.SettingsPath = dir.file("config/tavimor/tavimor.ini");
  ASSERT_TRUE(SaveSettings(controller.settingsContext()));
  std::string text = ScratchDir::read(path());
  const std::string beginning =
      "[StartUp]\r\nGlobals=1\r\nApplication=1\r\nWindows=1\r\nMenus=1\r\nMenuCreate=1\r\nUserObjects=1\r\n"
      "IniPrecedence=user\r\nIniPath=c:\\pb4\r\nStartUpOption=select\r\n";
  EXPECT_EQ(text.substr(0, beginning.size()), beginning);

  ProfileDocument doc(text);
  EXPECT_EQ(doc.sectionNames(),
            (std::vector<std::string>{"StartUp", "DefaultFont", "PrintHeaderFont", "PrintDetailFont"}));
  EXPECT_EQ(doc.sectionKeys("StartUp"), (std::vector<std::string>{"Globals",
                                                                  "Application",
                                                                  "Windows",
                                                                  "Menus",
                                                                  "MenuCreate",
                                                                  "UserObjects",
                                                                  "IniPrecedence",
                                                                  "IniPath",
                                                                  "StartUpOption",
                                                                  "VerifyPBLs",
                                                                  "ParseUpFront",
                                                                  "MultipleInstances",
                                                                  "SilentSwitch",
                                                                  "MDI",
                                                                  "ConfirmExit",
                                                                  "Flat",
                                                                  "ORCAName",
                                                                  "PBVersion",
                                                                  "PBLAccess",
                                                                  "MaxObjectSize",
                                                                  "OneEventScript",
                                                                  "AncestorEvents",
                                                                  "AncestorFunctions",
                                                                  "AncestorVariables",
                                                                  "ShowArguments",
                                                                  "ObjectInformation",
                                                                  "DuplicateObjectsList",
                                                                  "LibraryList",
                                                                  "AllScripts",
                                                                  "MRU1X",
                                                                  "MRU2X",
                                                                  "MRU3X",
                                                                  "MRU4X",
                                                                  "MRU5X",
                                                                  "MRU6X",
                                                                  "MRU7X",
                                                                  "MRU8X",
                                                                  "MRU9X",
                                                                  "CodePage",
                                                                  "SyntaxHighlight",
                                                                  "SkipDamagedEntries"}));
  EXPECT_EQ(doc.sectionKeys("PrintDetailFont"),
            (std::vector<std::string>{"FontName", "FontSize", "Bold", "Italic", "Underline", "Strikeout"}));
  EXPECT_EQ(doc.readString("StartUp", "MaxObjectSize", ""), "250000");
  EXPECT_EQ(doc.readString("StartUp", "ORCAName", ""), "PBORC050.DLL");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SettingsStore, SaveThenLoadGivesBackWhatWasSaved) {
  Settings& s = controller.settings;
  s.ExportMenus = false;
  s.IniPrecedence = "pb";
  s.IniPath = "C:\\PB6";
  s.StartUpOption = "last";
  s.ParseUpFront = true;
  s.MdiPanes = false;
  s.OrcaName = "PBORC60.DLL";
  s.PBVersion = '6';
  s.PblAccessOrca = false;
  s.MaxObjectSize = 1000000;
  s.CodePage = 949;
  s.ShowArguments = true;
  s.LibraryList = true;
  s.SyntaxHighlight = false;
  s.SkipDamagedEntries = true;
  // Two names equal in their first 40 characters: each must select its own class again.
  const std::string workplan = "u_configuration_node_document_purpose_workplan";
  controller.RecentClasses = {"w_main", workplan + "s", workplan, "u_x"};
  controller.DefaultFont.FontName = "Courier New";
  controller.DefaultFont.FontSize = 10;
  controller.DefaultFont.FontStyle = FontBold | FontStrikeOut;
  controller.PrintDetailFont.FontChoice = "Times";
  controller.PrintDetailFont.FontName = "Times";
  controller.PrintDetailFont.FontSize = 12;
  ASSERT_TRUE(SaveSettings(controller.settingsContext()));

  RecordOwner loaded(host);
  loaded.state = controller.state;
  LoadSettings(loaded.settingsContext());
  EXPECT_EQ(loaded.settings, controller.settings);
  EXPECT_EQ(loaded.RecentClasses, controller.RecentClasses);
  EXPECT_EQ(loaded.DefaultFontObject, (FontRecord{"Courier New", 10, FontBold | FontStrikeOut}));
  EXPECT_EQ(loaded.PrintDetailFont.FontName, "Times");
  EXPECT_EQ(loaded.PrintDetailFont.FontSize, 12);
  // The header font follows the default font.
  EXPECT_EQ(loaded.PrintHeaderFont.FontChoice, "default");
  EXPECT_EQ(loaded.PrintHeaderFont.FontName, "Courier New");
  EXPECT_EQ(loaded.PrintHeaderFont.FontStyle, FontBold | FontStrikeOut);
}

TEST_F(SettingsStore, OrcaNameIsSavedAsItIsAndUpperCasedOnTheNextLoad) {
  controller.settings.OrcaName = "pborc60.dll";
  ASSERT_TRUE(SaveSettings(controller.settingsContext()));
  EXPECT_EQ(readProfileString(path(), "StartUp", "ORCAName", ""), "pborc60.dll");
  LoadSettings(controller.settingsContext());
  EXPECT_EQ(controller.settings.OrcaName, "PBORC60.DLL");
}

TEST_F(SettingsStore, SaveKeepsEverythingElseInTheFile) {
  const std::string others =
      "[TwClasses]\r\nx=5\r\ny=6\r\nFontName=default\r\n"
      "; my layouts\r\n[Layouts]\r\nNames=Wide\r\nWide=1,2,3\r\n";
  writeFile("[StartUp]\r\nGlobals = 0\r\nAppName=pay\r\nAppLib=c:\\pay.pbl\r\n" + others);
  ASSERT_TRUE(SaveSettings(controller.settingsContext()));
  std::string text = fileText();
  EXPECT_EQ(text.rfind("[StartUp]\r\nGlobals = 1\r\nAppName=pay\r\nAppLib=c:\\pay.pbl\r\nApplication=1\r\n", 0), 0u)
      << text;
  EXPECT_NE(text.find("MRU9X=\r\nCodePage=1252\r\nSyntaxHighlight=1\r\nSkipDamagedEntries=0\r\n" + others),
            std::string::npos)
      << text;
}

// A read-only file, and one too large to be read (so that every write, at exit too, would
// replace it with a file that lost its contents).
TEST_F(SettingsStore, ARefusedWriteIsReportedOnceNamingTheFileAndChangesNothing) {
  FakeForm mainForm("TMainForm", false);
  const std::pair<const char*, std::function<bool()>> writes[] = {
      {"SaveSettings", [&] { return SaveSettings(controller.settingsContext()); }},
      {"WriteLastApplication",
       [&] { return WriteLastApplication(controller.settingsContext(), "pay", "c:\\pay.pbl", ""); }},
      {"WriteFormPlacement", [&] { return WriteFormPlacement(controller.settingsContext(), mainForm); }},
      {"WriteFontSection",
       [&] { return WriteFontSection(controller.settingsContext(), controller.DefaultFont, "DefaultFont"); }},
  };
  for (const bool tooLarge : {true, false}) {
    SCOPED_TRACE(tooLarge ? "over 16 MiB" : "read-only");
    std::string original = "[StartUp]\r\nGlobals=0\r\n";
    if (tooLarge) original.resize(kLargestTextFile + 1, ' ');
    writeFile(original);
    if (!tooLarge) {
      ASSERT_EQ(::chmod(path().c_str(), 0444), 0);
    }
    for (const auto& [name, write] : writes) {
      host.messages.clear();
      EXPECT_FALSE(write()) << name;
      expectOneWriteRefusal();
      EXPECT_TRUE(fileText() == original) << name;
    }
  }
}

TEST_F(SettingsStore, ASaveOfSeveralWritesReportsItsFirstRefusalOnly) {
  FakeForm mainForm("TMainForm", false);
  writeFile("[StartUp]\r\nGlobals=0\r\n");
  ASSERT_EQ(::chmod(path().c_str(), 0444), 0);
  const SettingsContext store = controller.settingsContext();
  for (int save = 1; save <= 2; ++save) {
    SCOPED_TRACE(save);
    host.messages.clear();
    {
      const SettingsSave outer(store);
      EXPECT_FALSE(WriteFormPlacement(store, mainForm));
      {
        const SettingsSave inner(store);  // a save within a save is part of it
        EXPECT_FALSE(WriteFontSection(store, controller.DefaultFont, "DefaultFont"));
      }
      EXPECT_FALSE(SaveSettings(store));
    }
    expectOneWriteRefusal();  // and the next save reports again
  }
  // Writes outside a save are reported each.
  host.messages.clear();
  EXPECT_FALSE(SaveSettings(store));
  EXPECT_FALSE(SaveSettings(store));
  EXPECT_EQ(host.messages.size(), 2u);
}

TEST_F(SettingsStore, AReadOnlyFileIsNeverWrittenNorCreated) {
  FakeForm pane("TwClasses", true);
  controller.state.readOnly = true;
  const std::function<bool()> writes[] = {
      [&] { return SaveSettings(controller.settingsContext()); },
      [&] { return WriteLastApplication(controller.settingsContext(), "pay", "c:\\pay.pbl", ""); },
      [&] { return WriteFormPlacement(controller.settingsContext(), pane); },
      [&] { return WriteFontSection(controller.settingsContext(), controller.DefaultFont, "DefaultFont"); },
  };
  for (const auto& write : writes) EXPECT_TRUE(write());
  EXPECT_FALSE(std::filesystem::exists(path()));

  const std::string original = "[StartUp]\r\nGlobals=0\r\n; kept\r\n";
  writeFile(original);
  for (const auto& write : writes) EXPECT_TRUE(write());
  EXPECT_EQ(fileText(), original);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SettingsStore, FontSectionsFollowTheDefaultFontWhenAskedTo) {
  writeFile(
      "[DefaultFont]\r\nFontName=Courier\r\nFontSize=10\r\nBold=1\r\nUnderline=1\r\n"
      "[PrintHeaderFont]\r\nFontName=default\r\nFontSize=20\r\nItalic=1\r\n"
      "[PrintDetailFont]\r\nFontName=Times\r\nFontSize=9\r\nStrikeout=1\r\n");
  LoadSettings(controller.settingsContext());
  EXPECT_EQ(controller.DefaultFontObject, (FontRecord{"Courier", 10, FontBold | FontUnderline}));
  const PaneSettings& header = controller.PrintHeaderFont;
  EXPECT_EQ(header.FontChoice, "default");
  EXPECT_EQ(header.FontName, "Courier");
  EXPECT_EQ(header.FontSize, 10);
  EXPECT_EQ(header.FontStyle, FontBold | FontUnderline);
  const PaneSettings& detail = controller.PrintDetailFont;
  EXPECT_EQ(detail.FontName, "Times");
  EXPECT_EQ(detail.FontSize, 9);
  EXPECT_EQ(detail.FontStyle, FontStrikeOut);

  // Writing: the default font section stores the name in effect, the others the choice.
  PaneSettings record = header;
  ASSERT_TRUE(WriteFontSection(controller.settingsContext(), record, "PrintHeaderFont"));
  record.FontName = "Courier";
  ASSERT_TRUE(WriteFontSection(controller.settingsContext(), record, "DefaultFont"));
  ProfileDocument doc = ProfileDocument::load(path());
  EXPECT_EQ(doc.readString("PrintHeaderFont", "FontName", ""), "default");
  EXPECT_EQ(doc.readString("PrintHeaderFont", "Italic", ""), "0");
  EXPECT_EQ(doc.readString("DefaultFont", "FontName", ""), "Courier");

  FontRecord font{"Mono", 14, FontItalic};
  FontToPaneSettings(record, font);
  FontRecord back;
  PaneSettingsToFont(record, back);
  EXPECT_EQ(back, font);
}

TEST_F(SettingsStore, PaneFontChoiceIsCaseInsensitiveAndLowerCased) {
  controller.DefaultFont.FontName = "Courier";
  controller.DefaultFont.FontSize = 11;
  struct Case {
    std::string section;
    std::string choice, name;
    int16_t size;
    uint8_t style;
  } cases[] = {
      {"FontName=DEFAULT\r\nFontSize=30\r\n", "default", "Courier", 11, 0},
      {"FontName=\r\n", "default", "Courier", 11, 0},
      {"x=1\r\n", "default", "Courier", 11, 0},
      {"FontName=Courier New\r\nFontSize=12\r\nItalic=1\r\n", "courier new", "courier new", 12, FontItalic},
      {"FontName=Arial\r\n", "arial", "arial", 8, 0},
  };
  for (const auto& c : cases) {
    writeFile("[twscript]\r\n" + c.section);
    FakeForm pane("TwScript", true);
    PaneSettings record;
    ReadFormPlacement(controller.settingsContext(), pane, false, record);
    EXPECT_EQ(record.FontChoice, c.choice) << c.section;
    EXPECT_EQ(record.FontName, c.name) << c.section;
    EXPECT_EQ(record.FontSize, c.size) << c.section;
    EXPECT_EQ(record.FontStyle, c.style) << c.section;
    EXPECT_TRUE(pane.calls.empty());
  }
}

TEST_F(SettingsStore, ApplyingAPlacementKeepsTheWindowOnTheScreen) {
  struct Case {
    std::string section;
    std::vector<std::string> calls;
  } cases[] = {
      {"x=5000\r\ny=5000\r\nwidth=640\r\nheight=480\r\n", {"left=974", "top=718", "height=480", "width=640"}},
      {"x=-30\r\ny=-40\r\nwidth=640\r\nheight=480\r\n", {"left=-30", "top=-40", "height=480", "width=640"}},
      // Sizes beyond the screen, and a window left far off it.
      {"x=-30000\r\ny=-30000\r\nwidth=30000\r\nheight=30000\r\n",
       {"left=-974", "top=-718", "height=768", "width=1024"}},
      {"", {"left=100", "top=100", "height=200", "width=200"}},
  };
  for (const auto& c : cases) {
    writeFile("[TMainForm]\r\n" + c.section);
    FakeForm mainForm("TMainForm", false);
    PaneSettings record;
    record.FontName = "untouched";
    ReadFormPlacement(controller.settingsContext(), mainForm, true, record);
    EXPECT_EQ(mainForm.calls, c.calls) << c.section;
    EXPECT_EQ(record.FontName, "untouched");  // the main window has no font section
  }
}

TEST_F(SettingsStore, WritingPlacementSkipsMinimisedWindowsAndZoomedPanes) {
  const std::string original = "[TwClasses]\r\nx=1\r\n[TMainForm]\r\nx=2\r\n";
  struct Case {
    const char* name;
    bool pane, minimized, zoomed, written;
  } cases[] = {
      {"TwClasses", true, true, false, false},
      {"TwClasses", true, false, true, false},
      {"TMainForm", false, true, false, false},
      {"TMainForm", false, false, true, true},  // the main window is written even when maximised
      {"TwClasses", true, false, false, true},
  };
  for (const auto& c : cases) {
    writeFile(original);
    FakeForm form(c.name, c.pane);
    form.minimized = c.minimized;
    form.zoomed = c.zoomed;
    EXPECT_TRUE(WriteFormPlacement(controller.settingsContext(), form));
    EXPECT_EQ(fileText() != original, c.written) << c.name << c.minimized << c.zoomed;
    if (c.written) {
      EXPECT_EQ(readProfileInt(path(), c.name, "x", 0), 10);
    }
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SettingsStore, WritingAPaneStoresItsFontUnlessItFollowsTheDefault) {
  writeFile("[TwFunctions]\r\nFontName=Times\r\nFontSize=14\r\nBold=1\r\n");
  FakeForm pane("TwFunctions", true);
  pane.record.FontChoice = "default";
  ASSERT_TRUE(WriteFormPlacement(controller.settingsContext(), pane));
  EXPECT_EQ(fileText(),
            "[TwFunctions]\r\nFontName=default\r\nFontSize=14\r\nBold=1\r\n"
            "x=10\r\ny=20\r\nheight=400\r\nwidth=300\r\n");

  pane.record.FontChoice = "courier new";
  pane.record.FontName = "courier new";
  pane.record.FontSize = 9;
  pane.record.FontStyle = FontItalic;
  ASSERT_TRUE(WriteFormPlacement(controller.settingsContext(), pane));
  ProfileDocument doc = ProfileDocument::load(path());
  EXPECT_EQ(doc.readString("TwFunctions", "FontName", ""), "courier new");
  EXPECT_EQ(doc.readInt("TwFunctions", "FontSize", 0), 9);
  EXPECT_FALSE(doc.readBool("TwFunctions", "Bold", true));
  EXPECT_TRUE(doc.readBool("TwFunctions", "Italic", false));

  FakeForm mainForm("TMainForm", false);
  ASSERT_TRUE(WriteFormPlacement(controller.settingsContext(), mainForm));
  EXPECT_EQ(ProfileDocument::load(path()).sectionKeys("TMainForm"),
            (std::vector<std::string>{"x", "y", "height", "width"}));
}

TEST_F(SettingsStore, LastApplicationComesFromPbIniOrFromTheSettingsFile) {
  std::string pbIni = dir.write("pb.ini",
                                "[Application]\r\nAppName=payroll\r\nAppLib=c:\\pay\\pay.pbl\r\n"
                                "[StartUp]\r\nAppName=wrong\r\n");
  controller.state.PbIniPath = pbIni;
  writeFile("[StartUp]\r\nAppName=" + std::string(300, 'a') + "\r\n[Application]\r\nAppName=wrong\r\n");

  std::string name = "stale", library = "stale";
  ReadLastApplication(controller.settingsContext(), pbIni, name, library);
  EXPECT_EQ(name, "payroll");
  EXPECT_EQ(library, "c:\\pay\\pay.pbl");
  ReadLastApplication(controller.settingsContext(), path(), name, library);
  EXPECT_EQ(name, std::string(300, 'a'));  // a name, never cut
  EXPECT_EQ(library, "");

  ASSERT_TRUE(WriteLastApplication(controller.settingsContext(), "openpay", "/data/openpay.pbl", ""));
  ReadLastApplication(controller.settingsContext(), path(), name, library);
  EXPECT_EQ(name, "openpay");
  EXPECT_EQ(library, "/data/openpay.pbl");
  EXPECT_EQ(readProfileString(path(), "Application", "AppName", ""), "wrong");
}

TEST_F(SettingsStore, LastTargetIsWrittenRightAfterTheLastApplicationAndNeverBySaveSettings) {
  writeFile("[StartUp]\r\nGlobals=1\r\n[TwClasses]\r\nx=1\r\n");
  ASSERT_TRUE(WriteLastApplication(controller.settingsContext(), "pay", "/w/pay.pbl", "/w/all.pbw"));
  EXPECT_EQ(fileText(),
            "[StartUp]\r\nGlobals=1\r\nAppName=pay\r\nAppLib=/w/pay.pbl\r\nLastTarget=/w/all.pbw\r\n"
            "[TwClasses]\r\nx=1\r\n[RecentApplications]\r\nRecent1=\"/w/all.pbw\"\r\n");
  EXPECT_EQ(ReadLastTarget(controller.settingsContext()), "/w/all.pbw");

  ASSERT_TRUE(SaveSettings(controller.settingsContext()));
  EXPECT_EQ(ReadLastTarget(controller.settingsContext()), "/w/all.pbw");  // left as it was
  // An application of PB.INI empties it, so that the three keys agree.
  ASSERT_TRUE(WriteLastApplication(controller.settingsContext(), "old", "c:\\old.pbl", ""));
  EXPECT_EQ(ReadLastTarget(controller.settingsContext()), "");
}

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
 public:
  void set(const char* name, const char* value) {
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(SettingsLocation, DecidesNamesAndDirectoriesFromTheStartUpInputs) {
  struct Case {
    const char* xdg;  // null: unset
    std::vector<std::string> args;
    std::string windowsDir;
    std::string directory;
  } cases[] = {
      {"/cfg", {}, "/wine/windows", "/cfg/tavimor/"},
      {"/cfg/", {"x"}, "/wine/windows", "/cfg/tavimor/"},
      {nullptr, {}, "/wine/windows", "/home/u/.config/tavimor/"},
      {"", {}, "", "/home/u/.config/tavimor/"},
      {"relative", {}, "", "/home/u/.config/tavimor/"},
      {"/cfg", {"/s"}, "/wine/windows", "/wine/windows/"},
      {"/cfg", {"/S", "more"}, "/wine/windows/", "/wine/windows/"},
      {"/cfg", {"x", "/s"}, "/wine/windows", "/cfg/tavimor/"},
      {"/cfg", {"/s"}, "", "/cfg/tavimor/"},  // no Windows directory known
  };
  ScratchDir dir;
  ScopedEnvironment env;
  env.set("HOME", "/home/u");
  for (const auto& c : cases) {
    env.set("XDG_CONFIG_HOME", c.xdg);
    SettingsLocation state;
    decideSettingsLocation(state, "/opt/tavimor/bin/Tavimor.Bin.exe", c.args, c.windowsDir);
    EXPECT_EQ(state.ExeBaseName, "tavimor");
    EXPECT_EQ(state.ExeDirectory, "/opt/tavimor/bin/");
    EXPECT_EQ(state.SettingsDirectory, c.directory) << (c.xdg ? c.xdg : "(unset)");
    EXPECT_EQ(state.SettingsPath, c.directory + "tavimor.ini");
  }

  // Deciding creates nothing; the first write creates the directory.
  env.set("XDG_CONFIG_HOME", dir.file("xdg").c_str());
  RecordingUiHost host;
  RecordOwner controller(host);
  decideSettingsLocation(controller.state, "/usr/bin/tavimor", {}, "");
  EXPECT_EQ(controller.state.SettingsPath, dir.file("xdg/tavimor/tavimor.ini"));
  LoadSettings(controller.settingsContext());
  EXPECT_FALSE(std::filesystem::exists(dir.file("xdg")));
  BuildSettingsPath(controller.settingsContext());
  EXPECT_EQ(controller.state.SettingsPath, dir.file("xdg/tavimor/tavimor.ini"));
  ASSERT_TRUE(WriteLastApplication(controller.settingsContext(), "a", "b", ""));
  EXPECT_TRUE(std::filesystem::is_regular_file(controller.state.SettingsPath));
}

}  // namespace
}  // namespace tavimor
