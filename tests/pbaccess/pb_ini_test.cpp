#include "pbaccess/pb_ini.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "support/selection_fixture.h"

namespace tavimor {
namespace {

using testing::ScratchDir;
using testing::SelectionTest;

// system.reg with App Paths default values; an empty value leaves the key out.
std::string appPathsRegistry(const std::string& pb60, const std::string& pb050, bool wow64 = false) {
  std::string text = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win32\n";
  std::string base = wow64 ? "Software\\\\Wow6432Node\\\\Microsoft" : "Software\\\\Microsoft";
  auto key = [&](const std::string& exe, const std::string& value) {
    if (value.empty()) return;
    text +=
        "\n[" + base + "\\\\Windows\\\\CurrentVersion\\\\App Paths\\\\" + exe + "] 1700000000\n@=\"" + value + "\"\n";
  };
  key("pb60.exe", pb60);
  key("pb050.exe", pb050);
  return text;
}

class LocatePbIniTest : public SelectionTest {};

TEST_F(LocatePbIniTest, FollowsPrecedenceThenVersionsThenTheSearch) {
  struct Case {
    const char* what;
    std::string pb60, pb050;  // App Paths values (escaped as in system.reg)
    std::string winIni;
    std::string precedence;
    std::string expected;
  } cases[] = {
      {"user wins, whether or not it exists", "C:\\\\PB6\\\\PB60.EXE", "", "", "user", "c:\\pb4\\pb.ini"},
      {"both keys: version 6 wins", "C:\\\\PB6\\\\PB60.EXE", "C:\\\\PB5\\\\PB050.EXE", "", "pb", "c:\\pb6\\pb.ini"},
      {"version 5 alone", "", "C:\\\\Tools\\\\PB5\\\\pb050.exe", "", "pb", "c:\\tools\\pb5\\pb.ini"},
      {"quoted value keeps its quote here", "\\\"C:\\\\PB6\\\\PB60.EXE\\\"", "", "", "pb", "\"c:\\pb6\\pb.ini"},
      {"precedence compared exactly", "C:\\\\PB6\\\\PB60.EXE", "", "", "User", "c:\\pb6\\pb.ini"},
      {"registry before WIN.INI", "", "C:\\\\PB5\\\\PB050.EXE",
       "[PowerBuilder]\r\ninitpath050=d:\\other5\r\ninitpath060=d:\\pb6\r\n", "pb", "d:\\pb6\\pb.ini"},
      {"value without the executable name", "C:\\\\PB6\\\\PB.EXE", "", "[powerbuilder]\r\nINITPATH050=d:\\pb5\r\n",
       "pb", "d:\\pb5\\pb.ini"},
      {"version 4 before unversioned", "", "", "[PowerBuilder]\r\ninitpath=d:\\pb\r\ninitpath040=d:\\pb4\r\n", "pb",
       "d:\\pb4\\pb.ini"},
      {"unversioned", "", "", "[PowerBuilder]\r\ninitpath=d:\\pb\r\n", "pb", "d:\\pb\\pb.ini"},
      {"nothing anywhere", "", "", "", "pb", ""},
  };
  for (const Case& c : cases) {
    dir.write("prefix/system.reg", appPathsRegistry(c.pb60, c.pb050));
    std::filesystem::remove(prefixDir + "/drive_c/windows/win.ini");
    if (!c.winIni.empty()) writeOnC("windows/WIN.INI", c.winIni);
    controller.settings.IniPrecedence = c.precedence;
    controller.settings.PBVersion = '5';
    EXPECT_EQ(LocatePbIni(controller.Prefix, controller.settings), c.expected) << c.what;
    std::filesystem::remove(prefixDir + "/drive_c/windows/WIN.INI");
  }
}

TEST_F(LocatePbIniTest, ReadsWow6432NodeAndFallsBackToTheFileSearch) {
  controller.settings.IniPrecedence = "pb";
  dir.write("prefix/system.reg", appPathsRegistry("C:\\\\PB6\\\\PB60.EXE", "", true));
  EXPECT_EQ(LocatePbIni(controller.Prefix, controller.settings), "c:\\pb6\\pb.ini");

  std::filesystem::remove(prefixDir + "/system.reg");
  std::string found = writeOnC("windows/system32/PB.INI", "[Application]\r\n");
  EXPECT_EQ(LocatePbIni(controller.Prefix, controller.settings), found);
}

TEST_F(LocatePbIniTest, PosixIniPathGetsASlash) {
  controller.settings.IniPath = "/opt/pb6";
  EXPECT_EQ(LocatePbIni(controller.Prefix, controller.settings), "/opt/pb6/pb.ini");
}

TEST_F(SelectionTest, ReadLibraryListSplitsTheEntryUnchanged) {
  controller.state.PbIniPath =
      writeOnC("pb6/pb.ini",
               "[Application]\r\nAppName=x\r\n$c:\\a.pbl(two)=c:\\a.pbl;;c:\\b.pbl\r\n$c:\\a.pbl(end)=c:\\a.pbl;\r\n"
               "$c:\\a.pbl(blanks)=c:\\a.pbl; c:\\b.pbl \r\n$c:\\a.pbl(bang)=!x\r\n$c:\\a.pbl(empty)=\r\n");
  struct Case {
    std::string name;
    std::vector<std::string> expected;
  } cases[] = {
      {"two", {"c:\\a.pbl", "c:\\a.pbl", "", "c:\\b.pbl"}},
      {"TWO", {"c:\\a.pbl", "c:\\a.pbl", "", "c:\\b.pbl"}},  // keys match without regard to case
      {"end", {"c:\\a.pbl", "c:\\a.pbl"}},
      {"blanks", {"c:\\a.pbl", "c:\\a.pbl", " c:\\b.pbl"}},  // the value's ends are trimmed, pieces not
      {"bang", {"c:\\a.pbl", "c:\\a.pbl"}},                  // "!" reads as a missing entry
      {"missing", {"c:\\a.pbl", "c:\\a.pbl"}},
      {"empty", {"c:\\a.pbl"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> list;
    ReadLibraryList(controller.settingsContext(), c.name, "c:\\a.pbl", list);
    EXPECT_EQ(list, c.expected) << c.name;
    EXPECT_EQ(settingsValue("AppName"), c.name);
    EXPECT_EQ(settingsValue("AppLib"), "c:\\a.pbl");
  }
}

TEST(CleanupQuestion, TextsAndTheCutOfTheirHead) {
  EXPECT_EQ(cleanupQuestion("myapp", "c:\\x\\b.pbl", false),
            "The PBL named \"c:\\x\\b.pbl\" was not found.\r\nPerhaps the file has been moved or deleted.\r\n\r\n"
            "Note - The PowerBuilder install creates bad Library Paths for some applications (make sure entry ends "
            "with \".PBL\"). You should remove these by hand or correct them in the App Painter.\r\n\r\n"
            "Would you like to remove this entry from PB.INI?");
  EXPECT_EQ(cleanupQuestion("myapp", "c:\\a.pbl", true),
            "The Application named \"myapp\" within the PBL\r\nnamed \"c:\\a.pbl\" was not found.\r\n"
            "Perhaps the application has been deleted.\r\n\r\nWould you like to remove this entry from PB.INI?");

  std::string longLibrary = "c:\\" + std::string(300, 'L') + ".pbl";
  std::string missingLibrary = cleanupQuestion("a", longLibrary, false);
  EXPECT_EQ(missingLibrary.substr(0, 255), ("The PBL named \"" + longLibrary).substr(0, 255));
  EXPECT_EQ(missingLibrary.substr(255, 8), "Note - T");

  std::string missingApp = cleanupQuestion("app", longLibrary, true);
  EXPECT_EQ(missingApp.substr(0, 255),
            ("The Application named \"app\" within the PBL\r\nnamed \"" + longLibrary).substr(0, 255));
  EXPECT_EQ(missingApp.substr(255, 17), "\" was not found.\r");

  // The cut counts characters and never splits one.
  std::string greek;
  for (int i = 0; i < 300; ++i) greek += "\xCE\xB1";
  std::string cut = cleanupQuestion("a", greek, false);
  EXPECT_EQ(cut.substr(0, 15 + 240 * 2), "The PBL named \"" + greek.substr(0, 480));
  EXPECT_EQ(cut.substr(15 + 480, 4), "Note");
}

TEST_F(SelectionTest, CleanupDeletesTheApplicationsOwnEntryOnYesOnly) {
  const std::string pbIni =
      "; PowerBuilder settings\r\n[Application]\r\nAppName=myapp\r\n$c:\\apps\\a.pbl(myapp)=c:\\apps\\a.pbl;c:\\"
      "gone.pbl\r\n$c:\\apps\\b.pbl(other)=c:\\apps\\b.pbl\r\n\r\n[Window]\r\nx=1";
  controller.state.PbIniPath = writeOnC("pb6/pb.ini", pbIni);

  host.answers = {MsgAnswer::No};
  ConfirmPbIniCleanup(controller.host(), controller.state.PbIniPath, 1252, "myapp", "c:\\apps\\a.pbl", "c:\\gone.pbl",
                      false);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].caption, "PB.INI Cleanup Confirmation");
  EXPECT_EQ(host.messages[0].text, cleanupQuestion("myapp", "c:\\gone.pbl", false));
  EXPECT_EQ(host.messages[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(host.messages[0].icon, MsgIcon::Information);
  EXPECT_EQ(host.messages[0].defaultButton, MsgAnswer::No);
  EXPECT_EQ(ScratchDir::read(controller.state.PbIniPath), pbIni);

  host.answers = {MsgAnswer::Yes};
  ConfirmPbIniCleanup(controller.host(), controller.state.PbIniPath, 1252, "MYAPP", "C:\\APPS\\A.PBL", "c:\\gone.pbl",
                      false);
  EXPECT_EQ(ScratchDir::read(controller.state.PbIniPath),
            "; PowerBuilder settings\r\n[Application]\r\nAppName=myapp\r\n$c:\\apps\\b.pbl(other)=c:\\apps\\b.pbl\r\n"
            "\r\n[Window]\r\nx=1");
  EXPECT_EQ(host.messages.size(), 2u);
}

// PB.INI in code page 1253: "C:\Εφαρμογές\μισθοί.pbl", and a comment whose byte 0xAA is undefined there.
const std::string kGreekFolder = "\xC5\xF6\xE1\xF1\xEC\xEF\xE3\xDD\xF2";
const std::string kGreekLibrary = "\xEC\xE9\xF3\xE8\xEF\xDF.pbl";
const std::string kGreekFolderUtf8 = "\u0395\u03c6\u03b1\u03c1\u03bc\u03bf\u03b3\u03ad\u03c2";
const std::string kGreekLibraryUtf8 = "\u03bc\u03b9\u03c3\u03b8\u03bf\u03af.pbl";
const std::string kGreekPbIni = "; \xAA settings\r\n[Application]\r\nAppName=pay\r\nAppLib=C:\\" + kGreekFolder + "\\" +
                                kGreekLibrary + "\r\n$C:\\" + kGreekFolder + "\\" + kGreekLibrary + "(pay)=C:\\" +
                                kGreekFolder + "\\" + kGreekLibrary + ";C:\\" + kGreekFolder +
                                "\\\xE2\xDC\xF3\xE7.pbl\r\n$c:\\other.pbl(other)=c:\\other.pbl\r\n";

TEST_F(SelectionTest, PbIniPathsInTheAnsiCodePageAreReadAsUtf8) {
  controller.settings.CodePage = 1253;
  controller.state.PbIniPath = writeOnC("pb6/pb.ini", kGreekPbIni);
  const std::string library = "C:\\" + kGreekFolderUtf8 + "\\" + kGreekLibraryUtf8;
  std::string name, appLib;
  ReadStartupApplication(controller.settingsContext(), controller.state.PbIniPath, name, appLib);
  EXPECT_EQ(appLib, library);

  std::vector<std::string> list;
  ReadLibraryList(controller.settingsContext(), "pay", library, list);
  EXPECT_EQ(list,
            (std::vector<std::string>{library, library, "C:\\" + kGreekFolderUtf8 + "\\\u03b2\u03ac\u03c3\u03b7.pbl"}));
  // The path names the file that lies there, in the prefix.
  writeOnC(kGreekFolderUtf8 + "/" + kGreekLibraryUtf8, "x");
  EXPECT_TRUE(std::filesystem::exists(controller.Prefix.toLocalPath(list[1])));
}

TEST_F(SelectionTest, CleanupOfAnAnsiPbIniKeepsEveryOtherByte) {
  controller.state.PbIniPath = writeOnC("pb6/pb.ini", kGreekPbIni);
  host.answers = {MsgAnswer::Yes};
  ConfirmPbIniCleanup(controller.host(), controller.state.PbIniPath, 1253, "pay",
                      "C:\\" + kGreekFolderUtf8 + "\\" + kGreekLibraryUtf8, "c:\\gone.pbl", false);
  EXPECT_EQ(ScratchDir::read(controller.state.PbIniPath),
            "; \xAA settings\r\n[Application]\r\nAppName=pay\r\nAppLib=C:\\" + kGreekFolder + "\\" + kGreekLibrary +
                "\r\n$c:\\other.pbl(other)=c:\\other.pbl\r\n");
}

TEST_F(SelectionTest, CleanupThatCannotWriteSaysSo) {
  controller.state.PbIniPath = writeOnC("pb6/pb.ini", "[Application]\r\n$a.pbl(a)=a.pbl\r\n");
  std::filesystem::permissions(controller.state.PbIniPath, std::filesystem::perms::owner_read);
  host.answers = {MsgAnswer::Yes};
  ConfirmPbIniCleanup(controller.host(), controller.state.PbIniPath, 1252, "a", "a.pbl", "a.pbl", true);
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[1].caption, "PB.INI File Error");
  EXPECT_NE(host.messages[1].text.find(controller.state.PbIniPath), std::string::npos) << host.messages[1].text;
  EXPECT_EQ(ScratchDir::read(controller.state.PbIniPath), "[Application]\r\n$a.pbl(a)=a.pbl\r\n");
}

}  // namespace
}  // namespace tavimor
