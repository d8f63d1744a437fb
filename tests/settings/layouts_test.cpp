#include "settings/layouts.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/profile_file.h"
#include "settings_fixture.h"

namespace tavimor {
namespace {

using testing::FakeForm;
using testing::SettingsStore;

// The seven windows of a layout as fakes; which of them are open is up to the test.
class Layouts : public SettingsStore {
 protected:
  Layouts() {
    for (size_t i = 0; i < kLayoutWindowCount; ++i) {
      const bool pane = i != kLayoutMainForm;
      forms.push_back(std::make_unique<FakeForm>(FormSectionNames[i], pane));
      // left, top, width, height: distinct per window
      const int32_t base = static_cast<int32_t>(i + 1) * 10;
      forms.back()->bounds[0] = base;
      forms.back()->bounds[1] = base + 1;
      forms.back()->bounds[2] = base + 2;
      forms.back()->bounds[3] = base + 3;
    }
  }

  LayoutWindows allOpen() {
    LayoutWindows windows{};
    for (size_t i = 0; i < kLayoutWindowCount; ++i) windows[i] = forms[i].get();
    return windows;
  }
  LayoutWindows onlyMainWindow() {
    LayoutWindows windows{};
    windows[kLayoutMainForm] = forms[kLayoutMainForm].get();
    return windows;
  }
  std::string layoutValue(const std::string& key) { return readProfileString(path(), kLayoutsSection, key, "<none>"); }
  std::string placement(const char* section) {
    std::string text;
    for (const char* key : {"x", "y", "height", "width"}) text += readProfileString(path(), section, key, "-") + " ";
    return text;
  }

  std::vector<std::unique_ptr<FakeForm>> forms;
  PaneLayouts layouts{controller.settingsContext()};
};

TEST_F(Layouts, TheFirstVisitWritesTheBuiltInLayoutOnce) {
  writeFile("[StartUp]\r\nGlobals=1\r\n");
  EXPECT_EQ(layouts.LoadLayoutList(), (std::vector<std::string>{"Default"}));
  EXPECT_EQ(fileText(),
            "[StartUp]\r\nGlobals=1\r\n[Layouts]\r\nNames=Default,\r\nDefault=" + std::string(DefaultLayout) + "\r\n");
  const std::string written = fileText();
  EXPECT_EQ(layouts.LoadLayoutList(), (std::vector<std::string>{"Default"}));
  EXPECT_EQ(fileText(), written);
  EXPECT_TRUE(host.messages.empty());
}

TEST(LayoutList, SplitsAtCommas) {
  struct Case {
    const char* text;
    std::vector<std::string> items;
  } cases[] = {
      {"", {}}, {"a", {}}, {"a,b,", {"a", "b"}}, {"a,,b,tail", {"a", "", "b"}}, {"Default,Wide,", {"Default", "Wide"}},
  };
  for (const auto& c : cases) EXPECT_EQ(splitCommaList(c.text), c.items) << c.text;
}

TEST_F(Layouts, SaveUpdateApplyAndRemoveRoundTrip) {
  layouts.LoadLayoutList();
  EXPECT_EQ(layouts.Save("Wide", allOpen()), "Save Complete");
  EXPECT_EQ(layoutValue("Names"), "Default,Wide,");
  // left, top, height, width of each window in order
  EXPECT_EQ(layoutValue("Wide"),
            "10,11,13,12,20,21,23,22,30,31,33,32,40,41,43,42,50,51,53,52,60,61,63,62,70,71,73,72,");
  EXPECT_EQ(layouts.LoadLayoutList(), (std::vector<std::string>{"Default", "Wide"}));

  // Applying the built-in layout moves every open window and writes all seven sections.
  for (auto& form : forms) form->calls.clear();
  EXPECT_EQ(layouts.LayoutPanes("Default", allOpen()), "Layout Complete");
  EXPECT_EQ(placement("TwScript"), "220 186 197 412 ");
  EXPECT_EQ(placement("TMainForm"), "0 0 480 640 ");
  EXPECT_EQ(placement("TwSelapp"), "0 0 379 632 ");
  EXPECT_EQ(forms[1]->calls, (std::vector<std::string>{"left=220", "top=0", "height=186", "width=210"}));
  EXPECT_EQ(forms[kLayoutMainForm]->calls, (std::vector<std::string>{"left=0", "top=0", "height=480", "width=640"}));

  // Update overwrites the layout with the arrangement of now; applying it brings it back.
  forms[0]->bounds[0] = 900;
  EXPECT_EQ(layouts.Update("Wide", allOpen()), "Update Complete");
  EXPECT_EQ(layoutValue("Wide").substr(0, 13), "900,11,13,12,");
  for (auto& form : forms) form->calls.clear();
  EXPECT_EQ(layouts.LayoutPanes("Wide", allOpen()), "Layout Complete");
  EXPECT_EQ(placement("TwClasses"), "900 11 13 12 ");
  EXPECT_EQ(forms[0]->calls.front(), "left=900");

  EXPECT_EQ(layouts.Remove("Wide"), "Removal Complete");
  EXPECT_EQ(layoutValue("Names"), "Default,");
  EXPECT_EQ(layoutValue("Wide"), "");  // the key stays, empty
  EXPECT_EQ(layouts.LoadLayoutList(), (std::vector<std::string>{"Default"}));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(Layouts, ClosedWindowsAreTakenFromTheirSectionsAndMissingValuesApplyAsDefaults) {
  writeFile("[TwClasses]\r\nx=1\r\ny=2\r\nheight=3\r\nwidth=4\r\n[TwSelapp]\r\nx=5\r\n");
  layouts.LoadLayoutList();
  // Open panes other than Classes do not count while the Classes pane is closed.
  LayoutWindows windows = onlyMainWindow();
  windows[1] = forms[1].get();
  EXPECT_EQ(layouts.Save("Closed", windows), "Save Complete");
  EXPECT_EQ(layoutValue("Closed"), "1,2,3,4,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,60,61,63,62,5,?,?,?,");

  forms[kLayoutMainForm]->calls.clear();
  EXPECT_EQ(layouts.LayoutPanes("Closed", allOpen()), "Layout Complete");
  EXPECT_EQ(placement("TwVariables"), "? ? ? ? ");
  // A "?" reads as the key's default.
  EXPECT_EQ(forms[1]->calls, (std::vector<std::string>{"left=100", "top=100", "height=200", "width=200"}));
  EXPECT_EQ(forms[kLayoutSelectApplication]->calls,
            (std::vector<std::string>{"left=5", "top=100", "height=200", "width=200"}));
}

TEST_F(Layouts, ApplyingCutsValuesToSixCharactersAndWritesOnlyTheValuesItHas) {
  writeFile(
      "[TwClasses]\r\nx=1\r\n[TwVariables]\r\nx=7\r\ny=8\r\n[Layouts]\r\nNames=Short,\r\n"
      "Short=1234567,20,30,40,50,\r\n");
  layouts.LoadLayoutList();
  EXPECT_EQ(layouts.LayoutPanes("Short", onlyMainWindow()), "Layout Complete");
  EXPECT_EQ(placement("TwClasses"), "123456 20 30 40 ");
  EXPECT_EQ(placement("TwVariables"), "50 8 - - ");  // the values it lacks stay as they were
  EXPECT_EQ(placement("TMainForm"), "- - - - ");
  // The main window is moved from its section (defaults); closed panes are not touched.
  EXPECT_EQ(forms[kLayoutMainForm]->calls,
            (std::vector<std::string>{"left=100", "top=100", "height=200", "width=200"}));
  EXPECT_TRUE(forms[0]->calls.empty());
}

TEST_F(Layouts, AMissingLayoutReappliesTheSectionsAsTheyAre) {
  const std::string original = "[TMainForm]\r\nx=3000\r\ny=40\r\n[Layouts]\r\nNames=Default,Lost,\r\n";
  writeFile(original);
  layouts.LoadLayoutList();
  EXPECT_EQ(layouts.LayoutPanes("Lost", onlyMainWindow()), "Layout Complete");
  EXPECT_EQ(fileText(), original);
  // Kept on the screen: left at most the screen width less 50.
  EXPECT_EQ(forms[kLayoutMainForm]->calls, (std::vector<std::string>{"left=974", "top=40", "height=200", "width=200"}));
}

TEST_F(Layouts, NamesThatCollideOrWouldDamageTheFileAreRefused) {
  writeFile("[Layouts]\r\nNames=Default,\r\n");
  layouts.LoadLayoutList();
  const std::string original = fileText();
  struct Case {
    const char* name;
    const char* caption;
  } cases[] = {
      {"default", "Duplicate Name"},        {"DEFAULT", "Duplicate Name"},      {"a=b", "Invalid Layout Name"},
      {"[Layouts]", "Invalid Layout Name"}, {" [x", "Invalid Layout Name"},     {";note", "Invalid Layout Name"},
      {"Names", "Invalid Layout Name"},     {" names ", "Invalid Layout Name"},
  };
  for (const auto& c : cases) {
    host.messages.clear();
    EXPECT_EQ(layouts.Save(c.name, allOpen()), "") << c.name;
    ASSERT_EQ(host.messages.size(), 1u) << c.name;
    EXPECT_EQ(host.messages[0].caption, c.caption) << c.name;
    EXPECT_EQ(fileText(), original) << c.name;
  }
  EXPECT_EQ(host.messages[0].text, "A layout name may not contain an equals sign, begin with [ or ;, or be Names.");
  host.messages.clear();
  layouts.Save("default", allOpen());
  EXPECT_EQ(host.messages[0].text,
            "The name you provided is already exists. Either choose a new name, or \"Update\" the existing Layout.");
  for (const char* valid : {"Wide 2", "a[b", "x;y", "Names2"}) EXPECT_TRUE(isValidLayoutName(valid)) << valid;
}

TEST_F(Layouts, ANameWithACommaBecomesTwoItems) {
  writeFile("[Layouts]\r\nNames=Default,\r\n");
  layouts.LoadLayoutList();
  EXPECT_EQ(layouts.Save("left,right", allOpen()), "Save Complete");
  EXPECT_EQ(layouts.LoadLayoutList(), (std::vector<std::string>{"Default", "left", "right"}));
}

TEST_F(Layouts, RemovingTakesOutTheWholeNameOnlyAndTheLastLeavesAnEmptyList) {
  writeFile("[Layouts]\r\nNames=Def,Default,\r\nDef=1,\r\nDefault=2,\r\n");
  layouts.LoadLayoutList();
  EXPECT_EQ(layouts.Remove("Def"), "Removal Complete");
  EXPECT_EQ(layoutValue("Names"), "Default,");
  EXPECT_EQ(layouts.Remove("Default"), "Removal Complete");
  EXPECT_EQ(layoutValue("Names"), "");
  EXPECT_TRUE(layouts.LoadLayoutList().empty());
  EXPECT_EQ(layoutValue("Default"), "");  // the built-in layout is not written again
}

TEST_F(Layouts, SavingDropsTextAfterTheLastCommaRatherThanJoiningItToTheNewName) {
  writeFile("[Layouts]\r\nNames=Default,junk\r\n");
  layouts.LoadLayoutList();
  EXPECT_EQ(layouts.Save("Wide", allOpen()), "Save Complete");
  EXPECT_EQ(layouts.LoadLayoutList(), (std::vector<std::string>{"Default", "Wide"}));
}

TEST_F(Layouts, ARefusedWriteShowsTheMessageAndChangesNothing) {
  writeFile("[Layouts]\r\nNames=Default,\r\nDefault=" + std::string(DefaultLayout) + "\r\n");
  layouts.LoadLayoutList();
  const std::string original = fileText();
  ASSERT_EQ(::chmod(path().c_str(), 0444), 0);
  const std::pair<const char*, std::function<std::string()>> actions[] = {
      {"Save", [&] { return layouts.Save("Wide", allOpen()); }},
      {"Update", [&] { return layouts.Update("Default", allOpen()); }},
      {"Remove", [&] { return layouts.Remove("Default"); }},
      {"LayoutPanes", [&] { return layouts.LayoutPanes("Default", allOpen()); }},
  };
  for (const auto& [name, action] : actions) {
    host.messages.clear();
    for (auto& form : forms) form->calls.clear();
    EXPECT_EQ(action(), "") << name;
    expectOneWriteRefusal();
    EXPECT_EQ(fileText(), original) << name;
    EXPECT_TRUE(forms[kLayoutMainForm]->calls.empty()) << name;
  }
  EXPECT_EQ(layouts.names(), "Default,");
}

}  // namespace
}  // namespace tavimor
