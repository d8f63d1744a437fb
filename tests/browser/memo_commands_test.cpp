// Clear, the word Jump to Class picks, and the file Save As writes.

#include "browser/memo_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "browser/controller.h"
#include "support/fake_memo.h"
#include "support/recording_ui_host.h"
#include "support/scratch_dir.h"

namespace tavimor::testing {
namespace {

TEST(WordAtCaret, TakesTheWordAroundTheCaretOrTheSelection) {
  struct Case {
    const char* memo;
    std::string word;
  };
  const std::string farOut = std::string(70, ' ') + "w_far|away.open()";
  for (const Case& c : {
           Case{"w_m|ain.open", "w_main"},              // three characters after the start
           Case{"w_main|.open", "w_main"},              // right after the word
           Case{"w_main.|open", "."},                   // right after a delimiter: that character alone
           Case{"open(|w_main)", "("},                  // after an opening parenthesis
           Case{"w_main |x", " "},                      // after a space
           Case{"|w_main.open", "w_main"},              // at the line start: the word that begins it
           Case{"|.open", ""},                          // a line that begins with a delimiter
           Case{"first line\nw_main.op|en()", "open"},  // only the caret's own line
           Case{"w_main\n|", ""},                       // an empty last line
           Case{"a;b:c,d(e)f g.h|", "h"},               // every delimiter bounds a word
           Case{"x = ä_wö|rter(1)", "ä_wörter"},        // letters beyond ASCII belong to the word
           Case{"\t\tof_set|focus()", "of_setfocus"},   // a tab indents like a space
           Case{"|\tw_main", ""},                       // a tab begins the line
           Case{"call [super::open] now", "super::open"}, Case{"[w_main.open\nnext]", "w_main.open\nnext"},
           Case{farOut.c_str(), "w_faraway"},  // beyond column 60 the whole line counts
       }) {
    EXPECT_EQ(WordAtCaret(FakeMemo(c.memo)), c.word) << c.memo;
  }
  std::string wide = "[";
  for (int i = 0; i < 70; ++i) wide += "é";
  std::string first60;
  for (int i = 0; i < 60; ++i) first60 += "é";
  EXPECT_EQ(WordAtCaret(FakeMemo(wide + "]")), first60) << "a selection gives its first 60 characters";
}

TEST(ClearMemo, DeletesTheSelectionOrTheOneCharacterAfterTheCaret) {
  struct Case {
    const char *before, *after;
  };
  for (const Case& c : {
           Case{"ab|cd", "ab|d"},
           Case{"ab[cd]ef", "ab|ef"},
           Case{"abcd|", "abcd|"},  // at the end of the text nothing is deleted
           Case{"|", "|"},
           Case{"ab|\ncd", "ab|cd"},  // the line break after the caret joins the lines
           Case{"a|éb", "a|b"},       // a character, not a byte
           Case{"a|😀b", "a|b"},
       }) {
    FakeMemo memo(c.before);
    ClearMemo(memo);
    EXPECT_EQ(memo.marked(), c.after) << c.before;
  }
}

TEST(ScriptFileText, EveryLineEndsWithCrLf) {
  struct Case {
    const char *memo, *file;
  };
  for (const Case& c : {Case{"", ""}, Case{"a", "a\r\n"}, Case{"a\nb", "a\r\nb\r\n"}, Case{"a\n", "a\r\n"},
                        Case{"a\n\n", "a\r\n\r\n"}, Case{"\n", "\r\n"}, Case{"\tif ä then", "\tif ä then\r\n"}}) {
    EXPECT_EQ(scriptFileText(c.memo), c.file) << c.memo;
  }
}

class SaveScriptAsTest : public ::testing::Test {
 protected:
  ~SaveScriptAsTest() override { ::chmod(dir.file("ro").c_str(), 0755); }

  ScratchDir dir;
  RecordingUiHost host;
};

TEST_F(SaveScriptAsTest, WritesTheLinesAndReplacesAnExistingFile) {
  const std::string path = dir.write("old.scr", "old contents that are longer\r\n");
  EXPECT_TRUE(SaveScriptAs(host, path, "open(w_main)\nreturn"));
  EXPECT_EQ(ScratchDir::read(path), "open(w_main)\r\nreturn\r\n");
  EXPECT_TRUE(SaveScriptAs(host, dir.file("new.scr"), "x"));
  EXPECT_EQ(ScratchDir::read(dir.file("new.scr")), "x\r\n");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SaveScriptAsTest, ARefusedWriteSaysWhyAndLeavesTheOldFile) {
  std::filesystem::create_directory(dir.file("ro"));
  const std::string kept = dir.write("ro/kept.scr", "keep me");
  const std::string readOnlyFile = dir.write("readonly.scr", "keep me too");
  ASSERT_EQ(::chmod(readOnlyFile.c_str(), 0444), 0);
  ASSERT_EQ(::chmod(dir.file("ro").c_str(), 0555), 0);
  struct Case {
    std::string path, reason;
  };
  for (const Case& c :
       {Case{dir.file("ro/new.scr"), "the directory is read-only"}, Case{kept, "the directory is read-only"},
        Case{readOnlyFile, "the file is read-only"}, Case{dir.file("missing/new.scr"), "No such file or directory"}}) {
    host.messages.clear();
    EXPECT_FALSE(SaveScriptAs(host, c.path, "lost")) << c.path;
    ASSERT_EQ(host.messageLines(), std::vector<std::string>{"Save As Failed: Unable to save the script to " + c.path +
                                                            ": " + c.reason + "."});
  }
  EXPECT_EQ(ScratchDir::read(kept), "keep me");
  EXPECT_EQ(ScratchDir::read(readOnlyFile), "keep me too");
  EXPECT_FALSE(std::filesystem::exists(dir.file("ro/new.scr")));
}

TEST(SaveAsDirectory, IsTheLocalDirectoryOfTheSelectedClasssLibrary) {
  ScratchDir prefix;
  std::filesystem::create_directories(prefix.file("drive_c/apps/orders"));
  RecordingUiHost host;
  TController controller(host);
  controller.Prefix = WinePrefix(prefix.path());
  EXPECT_EQ(saveAsDirectory(controller), "") << "no class selected";
  controller.state.CurrentLibraryPath = "/srv/pb/orders.pbl";
  EXPECT_EQ(saveAsDirectory(controller), "/srv/pb");
  controller.state.CurrentLibraryPath = "C:\\APPS\\Orders\\orders.pbl";
  EXPECT_EQ(saveAsDirectory(controller), prefix.file("drive_c/apps/orders"));
}

}  // namespace
}  // namespace tavimor::testing
