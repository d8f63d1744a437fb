// tavimor-cli run as a process: list and export through the ORCA library it loads from
// its own directory.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_process.h"
#include "support/pbl_fixture.h"

namespace tavimor::testing {
namespace {

class TavimorCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    first = writeFixture(
        dir, "first.pbl",
        {sourceEntry("w_main.srw", "forward\r\n// \u03b1\r\n", "Main\r\nwindow\tone", 1700000000),
         compiledEntry("w_main.win", "obj"), sourceEntry("f_go.srf", "global function f_go()\r\n", "", 42)},
        ansiLibrary(1253));
    second = writeFixture(dir, "second.pbl", {sourceEntry("m_menu.srm", "forward\n", "menu", 7)}, unicodeLibrary());
  }
  ScratchDir dir;
  std::string first, second;
};

TEST_F(TavimorCliTest, ListPrintsOneLinePerObjectOfEveryLibrary) {
  ProcessResult run = runTool("tavimor-cli", {"list", "--code-page", "1253", first, second});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "f_go\t2\t42\t\n"
            "w_main\t7\t1700000000\tMain window one\n"
            "m_menu\t3\t7\tmenu\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(TavimorCliTest, ListKeepsEachObjectOnOneLineWhateverItsNameHolds) {
  // Name bytes of a damaged library may run into other data, line ends and tabs included.
  std::string odd = writeFixture(dir, "odd.pbl", {sourceEntry("w_a\r\nb\tc.srw", "forward\r\n", "", 5)}, ansiLibrary());
  ProcessResult run = runTool("tavimor-cli", {"list", odd});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "w_a b c\t7\t5\t\n");
}

TEST_F(TavimorCliTest, ListEscapesControlCharactersOfNamesAndComments) {
  // A comment that would set the terminal's title, and a name with a C1 control (CSI).
  std::string hostile = writeFixture(dir, "hostile.pbl",
                                     {sourceEntry("w_\xC2\x9B"
                                                  "2J.srw",
                                                  "forward\r\n\x1b[31m\r\n", "\x1b]0;owned\x07\r\nnext", 5)},
                                     unicodeLibrary());
  ProcessResult run = runTool("tavimor-cli", {"list", hostile});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "w_\\x9b2J\t7\t5\t\\x1b]0;owned\\x07 next\n");
  // The exported source is the library's text, byte for byte.
  run = runTool("tavimor-cli", {"export", hostile,
                                "w_\xC2\x9B"
                                "2J",
                                "7"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "forward\r\n\x1b[31m\r\n");
}

TEST_F(TavimorCliTest, ExportPrintsTheTextUnchanged) {
  ProcessResult run = runTool("tavimor-cli", {"--code-page", "1253", "export", first, "w_main", "7"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "forward\r\n// \u03b1\r\n");
  run = runTool("tavimor-cli", {"export", second, "M_MENU", "3"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "forward\r\n");
  // Without the option, code page 1252: the Greek alpha (byte 0xE1) reads as a-acute.
  run = runTool("tavimor-cli", {"export", first, "w_main", "7"});
  EXPECT_EQ(run.out, "forward\r\n// \u00e1\r\n");
}

TEST_F(TavimorCliTest, ExportTakesTheTypeAsNumberExtensionOrWord) {
  for (const char* type : {"3", "srm", "SRM", "menu", "Menu"}) {
    ProcessResult run = runTool("tavimor-cli", {"export", second, "m_menu", type});
    EXPECT_EQ(run.exitCode, 0) << type << ": " << run.err;
    EXPECT_EQ(run.out, "forward\r\n") << type;
  }
  EXPECT_EQ(runTool("tavimor-cli", {"export", second, "m_menu", "menus"}).exitCode, 2);
}

TEST_F(TavimorCliTest, HelpPrintsTheUsageOfEveryCommandAndExitsZero) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--help"}, {"list", "--help"}, {"export", "--help"}, {"load", "--help"}}) {
    SCOPED_TRACE(arguments.front() + " " + arguments.back());
    ProcessResult run = runTool("tavimor-cli", arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("usage: tavimor-cli")) << run.out;
  }
  // The tool's usage names the settings file and the Wine prefix it reads, and the exit statuses.
  const std::string usage = runTool("tavimor-cli", {"--help"}).out;
  for (const char* part : {"tavimor/tavimor.ini", "--no-settings", "$WINEPREFIX",
                           "exit status:", "3  the load went back to application selection"})
    EXPECT_NE(usage.find(part), std::string::npos) << part;
}

TEST_F(TavimorCliTest, DoubleByteCodePagesAreAccepted) {
  // "Japanese" in code page 932, Korean in 949, Chinese in 936 and 950.
  const struct {
    const char* codePage;
    std::string text;
  } cases[] = {
      {"932", "\u65E5\u672C\u8A9E"}, {"936", "\u4E2D\u6587"}, {"949", "\uD55C\uAD6D\uC5B4"}, {"950", "\u4E2D\u6587"}};
  for (const auto& c : cases) {
    std::string library =
        writeFixture(dir, std::string("cp") + c.codePage + ".pbl",
                     {sourceEntry("w_a.srw", "// " + c.text + "\r\n", c.text)}, ansiLibrary(std::stoi(c.codePage)));
    ProcessResult run = runTool("tavimor-cli", {"--code-page", c.codePage, "export", library, "w_a", "7"});
    ASSERT_EQ(run.exitCode, 0) << c.codePage << run.err;
    EXPECT_EQ(run.out, "// " + c.text + "\r\n") << c.codePage;
  }
}

TEST_F(TavimorCliTest, FailuresExitNonZeroWithTheResultCodeAndItsMeaning) {
  dir.write("broken.pbl", "HDR*garbage");
  struct Case {
    std::vector<std::string> arguments;
    const char* message;  // expected on standard error
  };
  const std::vector<Case> cases{
      {{"export", first, "w_none", "7"}, "-3 (object not found)"},
      {{"export", first, "w_main", "3"}, "-3 (object not found)"},
      {{"list", dir.file("broken.pbl")}, "-4 (bad library (not a library, or damaged))"},
      {{"list", first, dir.file("missing.pbl")}, "-7 (library I/O error)"},
      {{"export", dir.file("missing.pbl"), "w_main", "7"}, "-7 (library I/O error)"},
  };
  for (const Case& c : cases) {
    ProcessResult run = runTool("tavimor-cli", c.arguments);
    EXPECT_NE(run.exitCode, 0) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

TEST_F(TavimorCliTest, UsageErrorsExitNonZero) {
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{},
                                                    {"unknown"},
                                                    {"list"},
                                                    {"export", first, "w_main"},
                                                    {"export", first, "w_main", "x"},
                                                    {"list", "--code-page"},
                                                    {"list", "--code-page", "abc", first},
                                                    {"list", "--code-page", "437", first}}) {
    ProcessResult run = runTool("tavimor-cli", arguments);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("tavimor-cli"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace tavimor::testing
