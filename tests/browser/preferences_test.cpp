#include "browser/preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "browser/controller.h"
#include "platform/profile_file.h"
#include "settings/settings_store.h"
#include "support/recording_ui_host.h"
#include "support/scratch_dir.h"

namespace tavimor {
namespace {

using testing::ScratchDir;

// The windows Save Settings reaches, with every call in one log.
class PreferencesHost : public testing::RecordingUiHost {
 public:
  void applyToolbarStyle(bool flat) override { log.push_back(flat ? "flat" : "raised"); }
  bool classesPaneExists() override { return !openPanes.empty(); }
  void closeClassesPane() override {
    log.push_back("closeClassesPane");
    openPanes.clear();
  }
  bool selectApplicationPaneOpen() override { return selectAppPane; }
  void closeSelectApplicationPane() override {
    log.push_back("closeSelectApplicationPane");
    selectAppPane = false;
  }
  std::optional<PaneSettings> paneFont(const std::string& paneClass) override {
    auto it = openPanes.find(paneClass);
    if (it == openPanes.end()) return std::nullopt;
    return it->second;
  }
  void applyPaneFont(const std::string& paneClass, const PaneSettings& font, bool followsDefault) override {
    if (!openPanes.count(paneClass)) return;
    openPanes[paneClass] = font;
    log.push_back(paneClass + (followsDefault ? " follows " : " takes ") + font.FontChoice + "/" + font.FontName + "/" +
                  std::to_string(font.FontSize));
  }
  void applyDefaultFontToWindows(const FontRecord& font) override {
    log.push_back("windows take " + font.name + "/" + std::to_string(font.size));
  }

  std::map<std::string, PaneSettings> openPanes;  // the open browser panes and their records
  bool selectAppPane = false;
  std::vector<std::string> log;
};

PaneSettings fontOf(const std::string& name, int16_t size) {
  PaneSettings record;
  record.FontChoice = record.FontName = name;
  record.FontSize = size;
  return record;
}

class SavePreferences : public ::testing::Test {
 protected:
  SavePreferences() { controller.state.SettingsPath = dir.file("tavimor.ini"); }

  // The dialog as it opens on the stored settings: choices filled, the Fonts tab entered.
  void open() {
    LoadSettings(controller.settingsContext());
    choices = choicesFromSettings(controller.settings);
    fonts.enterTab(preferenceFontRecords(controller));
  }
  bool save(bool pbIniTouched = false) { return savePreferences(controller, choices, fonts, pbIniTouched); }
  std::string fileText() const { return ScratchDir::read(controller.state.SettingsPath); }
  std::string value(const char* section, const char* key) {
    return readProfileString(controller.state.SettingsPath, section, key, "<none>");
  }

  ScratchDir dir;
  PreferencesHost host;
  TController controller{host};
  PreferenceChoices choices;
  PreferenceFonts fonts;
};

TEST_F(SavePreferences, WithoutAChangeTheSameFileIsWrittenAndNothingIsRebound) {
  controller.settings.PBVersion = '6';
  controller.settings.IniPrecedence = "pb";
  controller.settings.MaxObjectSize = 70000;
  controller.settings.CodePage = 1250;
  controller.RecentClasses = {"w_main"};
  ASSERT_TRUE(SaveSettings(controller.settingsContext()));
  dir.write("tavimor.ini", fileText() + "[TwClasses]\r\nFontName=default\r\n");
  const std::string original = fileText();
  host.openPanes["TwClasses"] = fontOf("default", 8);
  host.selectAppPane = true;

  open();
  ASSERT_TRUE(save());
  EXPECT_EQ(fileText(), original);
  EXPECT_TRUE(host.postedSteps.empty());
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(host.log, (std::vector<std::string>{"raised"}));
}

TEST_F(SavePreferences, AChangedVersionOrAccessRebindsTheLibraryAccess) {
  struct Case {
    char version;
    bool orca;
    const char* orcaName;
    bool rebinds;
  } cases[] = {
      {'5', true, "PBORC050.DLL", false},
      {'6', true, "pborc60", true},
      {'4', true, "pborc040", true},
      {'5', false, "PBORC050.DLL", true},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(controller.state.SettingsPath);  // version 5 and ORCA, as a new file says
    host.postedSteps.clear();
    open();
    choices.PBVersion = c.version;
    choices.AccessOrca = c.orca;
    ASSERT_TRUE(save());
    EXPECT_EQ(controller.settings.OrcaName, c.orcaName) << c.version;
    EXPECT_EQ(controller.settings.PBVersion, c.version);
    EXPECT_EQ(controller.settings.PblAccessOrca, c.orca);
    EXPECT_EQ(host.postedSteps, c.rebinds ? std::vector<int>{1} : std::vector<int>{}) << c.version << c.orca;
    EXPECT_EQ(value("StartUp", "ORCAName"), c.orcaName);
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SavePreferences, AMaxObjectSizeThatIsNotAWholeNumberAppliesAndWritesNothing) {
  open();
  const Settings before = controller.settings;
  choices.MaxObjectSize = "12abc";
  choices.FlatToolbar = true;
  choices.MdiPanes = false;
  choices.PBVersion = '6';
  fonts.show(0);
  fonts.change({"Verdana", "12", 0, false});
  host.selectAppPane = true;
  EXPECT_FALSE(save(true));
  EXPECT_EQ(host.messageLines(), (std::vector<std::string>{"Tavimor: '12abc' is not a valid integer value"}));
  EXPECT_EQ(controller.settings, before);
  EXPECT_EQ(controller.DefaultFont.FontName, "Arial");
  EXPECT_FALSE(std::filesystem::exists(controller.state.SettingsPath));
  EXPECT_TRUE(host.postedSteps.empty());
  EXPECT_TRUE(host.log.empty());

  // A whole number below the smallest size the file keeps is used until the program ends.
  choices.MaxObjectSize = "1000";
  host.messages.clear();
  EXPECT_TRUE(save());
  EXPECT_EQ(controller.settings.MaxObjectSize, 1000);
  EXPECT_GE(controller.ExportBuffer.capacity(), 1000u);
  EXPECT_EQ(value("StartUp", "MaxObjectSize"), "1000");
}

TEST_F(SavePreferences, EveryChoiceReachesTheSettingsAndTheFile) {
  open();
  choices.StartUpOption = "last";
  choices.ExportMenus = false;
  choices.MenuCreateEvents = false;
  choices.VerifyPBLs = false;
  choices.ParseUpFront = true;
  choices.MultipleInstances = true;
  choices.SilentSwitch = true;
  choices.FlatToolbar = true;
  choices.SyntaxHighlight = false;
  choices.ConfirmExit = false;
  choices.UsePbPreference = true;
  choices.IniPath = std::string(300, 'd');
  choices.CodePage = 1253;
  ASSERT_TRUE(save());
  const Settings& s = controller.settings;
  EXPECT_EQ(s.StartUpOption, "last");
  EXPECT_FALSE(s.ExportMenus);
  EXPECT_FALSE(s.MenuCreateEvents);
  EXPECT_TRUE(s.ParseUpFront && s.MultipleInstances && s.SilentSwitch && s.FlatToolbar);
  EXPECT_FALSE(s.VerifyPBLs || s.SyntaxHighlight || s.ConfirmExit);
  EXPECT_EQ(s.IniPrecedence, "pb");
  EXPECT_EQ(s.IniPath, std::string(255, 'd'));
  EXPECT_EQ(host.log, (std::vector<std::string>{"flat"}));  // the tool bar at once

  testing::RecordingUiHost reader;
  TController loaded(reader);
  loaded.state = controller.state;
  LoadSettings(loaded.settingsContext());
  EXPECT_EQ(loaded.settings, controller.settings);
  EXPECT_EQ(value("StartUp", "CodePage"), "1253");
}

TEST_F(SavePreferences, AChangedPaneStyleClosesThePanesAndTheArrangementCommandsFollow) {
  open();
  host.openPanes["TwClasses"] = fontOf("default", 8);
  host.selectAppPane = true;
  choices.MdiPanes = false;
  ASSERT_TRUE(save());
  EXPECT_FALSE(controller.settings.MdiPanes);
  EXPECT_EQ(host.log, (std::vector<std::string>{"raised", "closeSelectApplicationPane", "closeClassesPane"}));
  for (const char* name : {"TileHorizontal1", "TileVertical1", "Layer1", "Cascade1"}) {
    EXPECT_FALSE(host.commandEnabled.at(name)) << name;
  }
  EXPECT_EQ(value("StartUp", "MDI"), "0");

  host.log.clear();
  host.openPanes["TwClasses"] = fontOf("default", 8);
  open();
  choices.MdiPanes = true;
  ASSERT_TRUE(save());
  EXPECT_TRUE(host.commandEnabled.at("Cascade1"));
  EXPECT_TRUE(host.openPanes.empty());
}

TEST_F(SavePreferences, FontRecordsComeFromOpenPanesElseTheirSections) {
  dir.write("tavimor.ini", "[TwFunctions]\r\nFontName=Courier\r\nFontSize=11\r\n[TwHierarchy]\r\nFontSize=12\r\n");
  host.openPanes["TwClasses"] = fontOf("lucida", 9);
  open();
  EXPECT_EQ(fonts.record(1).FontName, "lucida");
  EXPECT_EQ(fonts.record(3).FontName, "Courier");
  EXPECT_EQ(fonts.record(3).FontSize, 11);
  EXPECT_EQ(fonts.record(4).FontName, "Arial");  // a section without FontName
  EXPECT_EQ(fonts.record(4).FontSize, 12);
}

TEST_F(SavePreferences, UseDefaultForClassesWritesDefaultAndTheOpenPaneShowsTheDefaultFont) {
  controller.DefaultFont = fontOf("Tahoma", 9);
  host.openPanes["TwClasses"] = fontOf("courier new", 10);
  open();
  controller.DefaultFont = fontOf("Tahoma", 9);  // LoadSettings read the missing file
  fonts.enterTab(preferenceFontRecords(controller));
  fonts.show(1);
  fonts.change({"courier new", "10", 0, true});
  ASSERT_TRUE(save());
  EXPECT_EQ(value("TwClasses", "FontName"), "default");
  EXPECT_EQ(host.log, (std::vector<std::string>{"raised", "TwClasses takes default/Tahoma/9"}));
  EXPECT_EQ(host.openPanes["TwClasses"].FontChoice, "default");
}

TEST_F(SavePreferences, ANewDefaultFontReachesTheFloatingWindowsAndThePanesThatFollowIt) {
  host.openPanes["TwClasses"] = fontOf("courier new", 10);
  PaneSettings follows = fontOf("Arial", 8);
  follows.FontChoice = "default";
  host.openPanes["TwScript"] = follows;
  open();
  fonts.show(0);
  fonts.change({"Verdana", "11", FontBold, false});
  ASSERT_TRUE(save());
  EXPECT_EQ(host.log,
            (std::vector<std::string>{"raised", "windows take Verdana/11", "TwScript follows default/Verdana/11"}));
  EXPECT_EQ(controller.DefaultFontObject, (FontRecord{"Verdana", 11, FontBold}));
  EXPECT_EQ(value("DefaultFont", "FontName"), "Verdana");
  EXPECT_EQ(value("DefaultFont", "Bold"), "1");
  EXPECT_EQ(value("TwScript", "FontName"), "<none>");  // not edited: its section is left alone
}

TEST_F(SavePreferences, FontsEditedThenTheTabEnteredAgainChangeNothing) {
  host.openPanes["TwClasses"] = fontOf("courier new", 10);
  open();
  for (size_t i : {0u, 1u, 6u}) {
    fonts.show(i);
    fonts.change({"Verdana", "14", 0, false});
  }
  fonts.enterTab(preferenceFontRecords(controller));  // back to "Fonts" after "Layout"
  ASSERT_TRUE(save());
  EXPECT_EQ(host.log, (std::vector<std::string>{"raised"}));
  EXPECT_EQ(controller.DefaultFont.FontName, "Arial");
  EXPECT_EQ(controller.PrintHeaderFont.FontName, "Arial");
  EXPECT_EQ(value("TwClasses", "FontName"), "<none>");
}

TEST_F(SavePreferences, EditedPrintAndClosedPaneFontsAreStored) {
  open();
  fonts.show(5);
  fonts.change({"Courier New", "10", FontItalic, false});
  fonts.show(7);
  fonts.change({"Times", "12", 0, false});
  ASSERT_TRUE(save());
  EXPECT_EQ(value("TwScript", "FontName"), "Courier New");
  EXPECT_EQ(value("TwScript", "Italic"), "1");
  EXPECT_EQ(controller.PrintDetailFont.FontName, "Times");
  EXPECT_EQ(value("PrintDetailFont", "FontSize"), "12");
}

TEST_F(SavePreferences, TouchedPbIniOptionsCloseTheSelectApplicationPane) {
  for (bool touched : {false, true}) {
    host.selectAppPane = true;
    host.log.clear();
    open();
    ASSERT_TRUE(save(touched));
    EXPECT_EQ(host.selectAppPane, !touched);
  }
}

TEST_F(SavePreferences, ARefusedWriteIsReportedOnce) {
  dir.write("tavimor.ini", "[StartUp]\r\nGlobals=1\r\n");
  ASSERT_EQ(::chmod(controller.state.SettingsPath.c_str(), 0444), 0);
  open();
  fonts.show(1);
  fonts.change({"Courier New", "10", 0, false});
  EXPECT_TRUE(save());
  EXPECT_EQ(host.messageLines(), (std::vector<std::string>{"Settings File Error: Unable to write the settings file " +
                                                           controller.state.SettingsPath + "."}));
  EXPECT_EQ(fileText(), "[StartUp]\r\nGlobals=1\r\n");
}

}  // namespace
}  // namespace tavimor
