#include "integration/help_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/registry_store.h"
#include "support/fake_memo.h"
#include "support/recording_help_engine.h"
#include "support/recording_ui_host.h"
#include "support/scratch_dir.h"

namespace tavimor {
namespace {

class HelpCommandsTest : public ::testing::Test {
 protected:
  // A prefix whose registry knows where version 5's help files are (below Wow6432Node, as a
  // 32-bit PowerBuilder's keys are in a 64-bit prefix) and nothing of version 6's.
  HelpCommandsTest() : prefix(dir.path() + "/prefix") {
    std::filesystem::create_directories(prefix.directory());
    std::ofstream(prefix.directory() + "/system.reg", std::ios::binary)
        << "WINE REGISTRY Version 2\n\n#arch=win64\n\n"
           "[Software\\\\Wow6432Node\\\\Microsoft\\\\Windows\\\\HELP\\\\pbhlp050.hlp] 1700000000\n"
           "\"path\"=\"C:\\\\PWRS\\\\PB5\\\\HELP\"\n";
  }

  std::vector<std::string> show(char version, const std::string& file, const MemoText* memo) {
    requests.clear();
    ShowPowerBuilderHelp(host, engine, RegistryStore(prefix), version, file, memo);
    return requests;
  }

  testing::ScratchDir dir;
  WinePrefix prefix;
  testing::RecordingUiHost host;
  std::vector<std::string> requests;
  testing::RecordingHelpEngine engine{requests};
};

TEST_F(HelpCommandsTest, FilesFollowTheVersionAndTheRegistry) {
  struct Case {
    char version;
    std::string help;
    std::string pfc;
    std::string helpPath;
  };
  for (const Case& c : {Case{'4', "pbhlp040.hlp", "pbpfc050.hlp", "pbhlp040.hlp"},
                        Case{'5', "pbhlp050.hlp", "pbpfc050.hlp", "C:\\PWRS\\PB5\\HELP\\pbhlp050.hlp"},
                        Case{'6', "pbhlp60.hlp", "pbpfc60.hlp", "pbhlp60.hlp"},
                        Case{'9', "pbhlp040.hlp", "pbpfc050.hlp", "pbhlp040.hlp"}}) {
    SCOPED_TRACE(c.version);
    EXPECT_EQ(powerBuilderHelpFile(c.version), c.help);
    EXPECT_EQ(pfcHelpFile(c.version), c.pfc);
    EXPECT_EQ(helpFilePath(RegistryStore(prefix), c.version, c.help), c.helpPath);
  }
  // The PFC help is looked for in the PowerBuilder help's directory.
  EXPECT_EQ(helpFilePath(RegistryStore(prefix), '5', "pbpfc050.hlp"), "C:\\PWRS\\PB5\\HELP\\pbpfc050.hlp");
  // Version 4 never reads the registry, even one that names a directory for it.
  EXPECT_EQ(helpFilePath(RegistryStore(WinePrefix(dir.path() + "/absent")), '4', "pbhlp040.hlp"), "pbhlp040.hlp");
}

TEST_F(HelpCommandsTest, TheWordAtTheCaretOfAFocusedScriptOpensTheIndex) {
  const testing::FakeMemo memo("  this.of_set|focus()\nreturn 1");
  EXPECT_EQ(show('6', "pbhlp60.hlp", &memo), (std::vector<std::string>{"partialkey pbhlp60.hlp of_setfocus"}));

  // Focus elsewhere, or no word at the caret: the finder.
  EXPECT_EQ(show('6', "pbhlp60.hlp", nullptr), (std::vector<std::string>{"finder pbhlp60.hlp"}));
  const testing::FakeMemo blank("|\n");
  EXPECT_EQ(show('5', "pbpfc050.hlp", &blank), (std::vector<std::string>{"finder C:\\PWRS\\PB5\\HELP\\pbpfc050.hlp"}));

  // A selected word is cut to 60 characters.
  const std::string longWord(80, 'x');
  const testing::FakeMemo selected("[" + longWord + "]");
  EXPECT_EQ(show('4', "pbhlp040.hlp", &selected),
            (std::vector<std::string>{"partialkey pbhlp040.hlp " + longWord.substr(0, 60)}));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(HelpCommandsTest, WithoutWineTheUserIsTold) {
  engine.hasViewer = false;
  show('6', "pbhlp60.hlp", nullptr);
  engine.notShown = "the engine's own reason";
  show('6', "pbhlp60.hlp", nullptr);
  EXPECT_EQ(host.messageLines(),
            (std::vector<std::string>{"PowerBuilder Help: PowerBuilder's help files open in Wine's help viewer, and "
                                      "Wine was not found.",
                                      "PowerBuilder Help: the engine's own reason"}));
}

}  // namespace
}  // namespace tavimor
