#include "settings/preferences_rules.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "settings/preference_fonts.h"
#include "support/recording_ui_host.h"
#include "support/scratch_dir.h"

namespace tavimor {
namespace {

using testing::RecordingUiHost;

TEST(PreferenceChoices, TheControlsShowTheSettingsAndOddValuesAsTheirFallback) {
  Settings s;
  EXPECT_EQ(choicesFromSettings(s).PBVersion, '5');
  EXPECT_FALSE(choicesFromSettings(s).UsePbPreference);
  EXPECT_EQ(choicesFromSettings(s).MaxObjectSize, "250000");
  s.PBVersion = '7';
  s.StartUpOption = "Last";  // compared exactly
  s.IniPrecedence = "PB";
  s.PblAccessOrca = false;
  s.CodePage = 1253;
  const PreferenceChoices c = choicesFromSettings(s);
  EXPECT_EQ(c.PBVersion, '6');
  EXPECT_EQ(c.StartUpOption, "select");
  EXPECT_TRUE(c.UsePbPreference);
  EXPECT_FALSE(c.AccessOrca);
  EXPECT_EQ(c.CodePage, 1253);
}

TEST(PreferenceChoices, MaxObjectSizeMustBeAWholeNumber) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  } cases[] = {
      {"250000", 250000},
      {" 70000 ", 70000},
      {"+60000", 60000},
      {"-5", -5},
      {"0", 0},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"12abc", std::nullopt},
      {"1.5", std::nullopt},
      {"0x10", std::nullopt},
      {"+-1", std::nullopt},
      {"2147483648", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parseMaxObjectSize(c.text), c.value) << c.text;
  EXPECT_EQ(notAValidIntegerText("12abc"), "'12abc' is not a valid integer value");
}

TEST(PreferenceChoices, VersionAndAccessRules) {
  RecordingUiHost host;
  PBVersionChanged(host, '6');
  EXPECT_TRUE(host.messages.empty());
  for (char version : {'4', '5'}) {
    host.messages.clear();
    PBVersionChanged(host, version);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].caption, "PB Version Confirmation");
    EXPECT_EQ(host.messages[0].buttons, MsgButtons::Ok);
  }
  EXPECT_EQ(host.messages[0].text,
            "The version of PowerBuilder chosen affects the Applications that can be successfully analysed. Choose a "
            "number >= the version of the applications you will analyse. You should also allow Tavimor to update its "
            "Registry entries (via \"Registry Update\") when changing PB Versions.");

  host.messages.clear();
  EXPECT_TRUE(PBLAccessAllowed(host, '5', false));
  EXPECT_TRUE(PBLAccessAllowed(host, '4', true));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(PBLAccessAllowed(host, '4', false));
  EXPECT_EQ(host.messageLines(),
            (std::vector<std::string>{"Configuration Error: OLE Automation may only be chosen when "
                                      "the PowerBuilder Version is 5 or 6."}));
  EXPECT_EQ(orcaNameForVersion('4'), "pborc040");
  EXPECT_EQ(orcaNameForVersion('5'), "pborc050");
  EXPECT_EQ(orcaNameForVersion('6'), "pborc60");
}

TEST(PreferenceChoices, TheDirectoryChooserCreatesAMissingDirectoryAfterAsking) {
  testing::ScratchDir dir;
  RecordingUiHost host;
  EXPECT_TRUE(acceptChosenDirectory(host, dir.path()));
  EXPECT_TRUE(host.messages.empty());

  const std::string missing = dir.file("pb6/ini");
  host.answers = {MsgAnswer::No};
  EXPECT_FALSE(acceptChosenDirectory(host, missing));
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_EQ(host.messageLines(),
            (std::vector<std::string>{"Confirm: The specified directory does not exist. Create it?"}));
  EXPECT_EQ(host.messages[0].buttons, MsgButtons::YesNo);

  host.answers = {MsgAnswer::Yes};
  EXPECT_TRUE(acceptChosenDirectory(host, missing));
  EXPECT_TRUE(std::filesystem::is_directory(missing));

  // A directory that cannot be made is reported and not taken.
  const std::string file = dir.write("plain", "not a directory");
  host.messages.clear();
  host.answers = {MsgAnswer::Yes};
  EXPECT_FALSE(acceptChosenDirectory(host, file + "/new"));
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[1].text, "Unable to create directory " + file + "/new.");
}

PaneSettings fontOf(const char* name, int16_t size, uint8_t style = 0) {
  PaneSettings record;
  record.FontChoice = name;
  record.FontName = name;
  record.FontSize = size;
  record.FontStyle = style;
  return record;
}

class FontRecords : public ::testing::Test {
 protected:
  FontRecords() {
    PreferenceFonts::Records records;
    records.fill(fontOf("Arial", 8));
    records[0] = fontOf("Tahoma", 9);
    records[1] = fontOf("courier new", 10, FontBold);
    records[2].FontChoice = "default";  // follows the default font
    fonts.enterTab(records);
  }
  PreferenceFonts fonts;
};

TEST_F(FontRecords, ARecordThatFollowsTheDefaultShowsTheDefaultFont) {
  EXPECT_EQ(fonts.show(1), (FontControls{"courier new", "10", FontBold, false}));
  EXPECT_EQ(fonts.show(2), (FontControls{"Tahoma", "9", 0, true}));
  EXPECT_EQ(fonts.record(2).FontChoice, "default");
  EXPECT_EQ(fonts.record(2).FontName, "Tahoma");
  EXPECT_EQ(fonts.show(0), (FontControls{"Tahoma", "9", 0, false}));
  for (size_t i = 0; i < kFontRecordCount; ++i) EXPECT_FALSE(fonts.changed(i));
}

TEST_F(FontRecords, EditingRecordsTheControlsOrTheDefaultAndReenteringDropsIt) {
  fonts.show(1);
  EXPECT_TRUE(fonts.change({"Courier New", "12", FontItalic | FontUnderline, false}));
  EXPECT_TRUE(fonts.changed(1));
  EXPECT_EQ(fonts.record(1), fontOf("Courier New", 12, FontItalic | FontUnderline));

  fonts.show(3);
  EXPECT_TRUE(fonts.change({"Times", "11", 0, true}));  // "Use Default" ticked
  EXPECT_EQ(fonts.record(3).FontChoice, "default");
  EXPECT_EQ(fonts.record(3).FontName, "Tahoma");

  // The empty size edit records nothing.
  fonts.show(4);
  EXPECT_FALSE(fonts.change({"Times", "", 0, false}));
  EXPECT_FALSE(fonts.changed(4));

  // "Use Default" means nothing for the default font itself.
  fonts.show(0);
  EXPECT_TRUE(fonts.change({"Verdana", "99999", FontStrikeOut, true}));
  EXPECT_EQ(fonts.record(0), fontOf("Verdana", 32767, FontStrikeOut));

  PreferenceFonts::Records fresh;
  fonts.enterTab(fresh);
  for (size_t i = 0; i < kFontRecordCount; ++i) EXPECT_FALSE(fonts.changed(i)) << i;
  EXPECT_EQ(fonts.current(), 0u);
}

TEST(FontSizeEdit, TakesDigitsAndBackspaceOnly) {
  for (char32_t key : {U'0', U'5', U'9', U'\b'}) EXPECT_TRUE(PreferenceFonts::sizeKeyAccepted(key));
  for (char32_t key : {U'a', U' ', U'-', U'.', U'\x16', U'\u0663'}) EXPECT_FALSE(PreferenceFonts::sizeKeyAccepted(key));
}

}  // namespace
}  // namespace tavimor
