#include "pbaccess/select_app_items.h"

#include <gtest/gtest.h>

#include "browser/application_selection.h"
#include "browser/step_dispatcher.h"
#include "platform/safe_file.h"
#include "support/selection_fixture.h"

namespace tavimor {
namespace {

TEST(SelectAppItems, ComeFromTheDollarKeysSortedByName) {
  std::vector<std::string> keys = {
      "AppName", "$c:\\b.pbl(Zeta)", "$c:\\a.pbl(MyApp)", "$nobracket", "$C:\\Program Files (x86)\\pb\\w.pbl(web)",
      "AppLib",
  };
  EXPECT_EQ(selectAppItemsFromKeys(keys), (std::vector<std::string>{
                                              "myapp\tc:\\a.pbl(myapp)",
                                              "web\tC:\\Program Files (x86)\\pb\\w.pbl(web)",
                                              "zeta\tc:\\b.pbl(zeta)",
                                          }));
  EXPECT_EQ(selectAppItemsFromKeys({"$c:\\e.pbl("}), std::vector<std::string>{"\tc:\\e.pbl()"});
  EXPECT_EQ(selectAppItemsFromKeys({"$", "$(", "x(y)"}), std::vector<std::string>{"\t()"});
}

TEST(SelectAppItems, GiveBackApplicationAndLibrary) {
  struct Case {
    std::string item;
    bool valid;
    std::string application, library;
  } cases[] = {
      {"myapp\tc:\\a.pbl(myapp)", true, "myapp", "c:\\a.pbl"},
      {"web\tC:\\Program Files (x86)\\w.pbl(Web)", true, "web", "C:\\Program Files (x86)\\w.pbl"},
      {"\tc:\\e.pbl()", true, "", "c:\\e.pbl"},
      {"", false, "", ""},
      {"no tab(x)", false, "", ""},
      {"x\tno bracket", false, "", ""},
  };
  for (const Case& c : cases) {
    std::optional<ChosenApplication> chosen = applicationOfItem(c.item);
    ASSERT_EQ(chosen.has_value(), c.valid) << c.item;
    if (!chosen) continue;
    EXPECT_EQ(chosen->application, c.application) << c.item;
    EXPECT_EQ(chosen->library, c.library) << c.item;
    EXPECT_EQ(applicationOfItem(selectAppItemText(c.application, c.library))->library, c.library);
  }
}

TEST(SelectAppItems, SplitIntoTheirTwoColumnsAtTheFirstTab) {
  struct Case {
    std::string text, name, path;
  } cases[] = {
      {"myapp\tc:\\a.pbl(myapp)", "myapp", "c:\\a.pbl(myapp)"},
      {"\tc:\\e.pbl()", "", "c:\\e.pbl()"},
      {"a\tb\tc", "a", "b\tc"},
      {"no tab", "no tab", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const SelectAppItem item = selectAppItemOf(c.text);
    EXPECT_EQ(item.Name, c.name) << c.text;
    EXPECT_EQ(item.Path, c.path) << c.text;
    if (c.text.find('\t') != std::string::npos) {
      EXPECT_EQ(item.text(), c.text);
    }
  }
  EXPECT_TRUE(selectAppItemOf("").empty());
  EXPECT_FALSE(selectAppItemOf("\tx").empty());
}

class SelectAppPaneTest : public testing::SelectionTest {};

TEST_F(SelectAppPaneTest, MissingPbIniIsReportedAndOpensPreferences) {
  controller.state.PbIniPath = prefixDir + "/drive_c/pb6/pb.ini";
  std::string tooLarge = "[Application]\r\n$c:\\a.pbl(a)=c:\\a.pbl\r\n";
  tooLarge.resize(kLargestTextFile + 1, ' ');
  for (const std::string& contents : {std::string(), std::string("[Application]\r\n[Other]\r\nx=1\r\n"), tooLarge}) {
    host.messages.clear();
    host.preferencesOpens = 0;
    if (!contents.empty()) writeOnC("pb6/pb.ini", contents);
    SelectAppFill fill = fillSelectApplication(controller);
    EXPECT_FALSE(fill.ok);
    EXPECT_TRUE(fill.items.empty());
    EXPECT_EQ(host.messageLines(),
              std::vector<std::string>{"PB.INI File Error: The specified PB.INI file - " + controller.state.PbIniPath +
                                       " was not found. Please correct your preferences."});
    EXPECT_EQ(host.preferencesOpens, 1);
    EXPECT_TRUE(host.statusHistory.empty());
  }
}

TEST_F(SelectAppPaneTest, FillsAndPreselectsTheLastApplication) {
  controller.state.PbIniPath = writeOnC("pb6/pb.ini", "[Application]\r\n$c:\\b.pbl(Beta)=x\r\n$c:\\a.pbl(Alpha)=y\r\n");
  dir.write("tavimor.ini", "[StartUp]\r\nAppName=BETA\r\nAppLib=C:\\B.PBL\r\n");
  SelectAppFill fill = fillSelectApplication(controller);
  ASSERT_TRUE(fill.ok);
  EXPECT_EQ(testing::itemTexts(fill.items),
            (std::vector<std::string>{"alpha\tc:\\a.pbl(alpha)", "beta\tc:\\b.pbl(beta)"}));
  EXPECT_EQ(fill.items[0].Name, "alpha") << "the core hands the two columns apart";
  EXPECT_EQ(fill.items[0].Path, "c:\\a.pbl(alpha)");
  EXPECT_EQ(fill.selected, 1);
  EXPECT_EQ(host.statusCells[0], "Select Application");
  EXPECT_TRUE(host.messages.empty());

  dir.write("tavimor.ini", "[StartUp]\r\nAppName=gamma\r\nAppLib=c:\\b.pbl\r\n");
  EXPECT_EQ(fillSelectApplication(controller).selected, -1);
}

TEST_F(SelectAppPaneTest, ChoosingAnItemOpensItsApplication) {
  writeOnC("A.PBL", "pbl");
  controller.state.PbIniPath = writeOnC("pb6/pb.ini", "[Application]\r\n$c:\\a.pbl(Alpha)=c:\\a.pbl\r\n");
  EXPECT_FALSE(chooseSelectAppItem(controller, {}));
  EXPECT_TRUE(host.postedSteps.empty());

  std::vector<SelectAppItem> items = fillSelectApplication(controller).items;
  ASSERT_EQ(items.size(), 1u);
  EXPECT_TRUE(chooseSelectAppItem(controller, items[0]));
  EXPECT_FALSE(host.busyCursor);
  EXPECT_EQ(controller.state.CurrentAppName, "alpha");
  EXPECT_EQ(controller.Libraries, (std::vector<std::string>{"c:\\a.pbl", "c:\\a.pbl"}));
  EXPECT_EQ(host.postedSteps, std::vector<int>{kStepLoadApplication});
  EXPECT_EQ(settingsValue("AppName"), "alpha");
}

TEST_F(SelectAppPaneTest, AnAnsiPbIniIsListedAndOpenedInItsCodePage) {
  // "C:\Μισθοί\α.pbl" in code page 1253.
  const std::string folder = "\u039c\u03b9\u03c3\u03b8\u03bf\u03af";
  writeOnC(folder + "/\u03b1.pbl", "pbl");
  controller.settings.CodePage = 1253;
  controller.state.PbIniPath = writeOnC(
      "pb6/pb.ini",
      "[Application]\r\n$c:\\\xCC\xE9\xF3\xE8\xEF\xDF\\\xE1.pbl(pay)=c:\\\xCC\xE9\xF3\xE8\xEF\xDF\\\xE1.pbl\r\n");
  std::vector<SelectAppItem> items = fillSelectApplication(controller).items;
  ASSERT_EQ(testing::itemTexts(items), std::vector<std::string>{"pay\tc:\\" + folder + "\\\u03b1.pbl(pay)"});
  EXPECT_TRUE(chooseSelectAppItem(controller, items[0]));
  EXPECT_EQ(controller.Libraries.back(), "c:\\" + folder + "\\\u03b1.pbl");
  EXPECT_EQ(host.postedSteps, std::vector<int>{kStepLoadApplication});  // the library was found
  EXPECT_TRUE(host.messages.empty()) << host.messageLines()[0];
}

}  // namespace
}  // namespace tavimor
