// tavimor-cli over a folder of ANSI exports with $$HEX runs: the Script pane shows their
// characters, the search finds them, and a run that is not well-formed stays as written.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config_home.h"
#include "platform/text/code_page.h"
#include "run_process.h"
#include "support/entry_sources.h"
#include "support/scratch_dir.h"

namespace tavimor::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// An export of PowerBuilder 10 and later in code page 1252: "é" is in it, the no-break space
// after "and" too but written as a run, the Greek and the euro of the message are not; the
// last run counts two units but holds one.
const std::string kScript =
    "event clicked;string ls_text\r\n"
    "ls_text = \"succeeds and$$HEX1$$a000$$ENDHEX$$-1\"\r\n"
    "MessageBox(\"R\xE9sum\xE9\", \"$$HEX5$$a303b503bb03bf03ac20$$ENDHEX$$\")\r\n"
    "ls_text = \"$$HEX2$$a000$$ENDHEX$$\"\r\n"
    "end event\r\n";

class HexExportCommandTest : public ::testing::Test {
 protected:
  HexExportCommandTest() {
    std::filesystem::create_directory(dir.file("src"));
    dir.write("src/hexapp.sra", "$PBExportHeader$hexapp.sra\r\n" + applicationSource("hexapp"));
    dir.write("src/w_hex.srw", "$PBExportHeader$w_hex.srw\r\n$PBExportComments$Pr$$HEX1$$ac20$$ENDHEX$$ce\r\n" +
                                   classSource("w_hex", "window", "ii_count", kScript));
  }
  ProcessResult run(const std::string& command, std::vector<std::string> arguments) {
    std::vector<std::string> args = {command, "--libraries", dir.file("src"), "--"};
    args.insert(args.end(), arguments.begin(), arguments.end());
    return runTool("tavimor-cli", args);
  }

  ScratchDir dir;
  ScopedConfigHome configHome{dir.file("config")};
};

TEST_F(HexExportCommandTest, TheScriptPaneShowsTheCharactersOfTheRuns) {
  const ProcessResult result = run("load", {"--select", "w_hex", "--item", "clicked", "--pane", "script"});
  ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
  const std::vector<std::string> lines = outputLines(result.out);
  EXPECT_THAT(lines, Contains("| ls_text = \"succeeds and\u00a0-1\""));
  EXPECT_THAT(lines, Contains("| MessageBox(\"R\u00e9sum\u00e9\", \"\u03a3\u03b5\u03bb\u03bf\u20ac\")"));
  EXPECT_THAT(lines, Contains("| ls_text = \"$$HEX2$$a000$$ENDHEX$$\""));
}

TEST_F(HexExportCommandTest, TheSearchFindsTheCharactersAndOnlyTheRunThatStaysAsWritten) {
  ProcessResult result = run("grep", {"\u03a3\u03b5\u03bb\u03bf\u20ac"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(outputLines(result.out),
            std::vector<std::string>{
                "w_hex\tclicked\t3\t23\tMessageBox(\"R\u00e9sum\u00e9\", \"\u03a3\u03b5\u03bb\u03bf\u20ac\")"});
  result = run("grep", {"$$HEX"});
  EXPECT_EQ(outputLines(result.out),
            std::vector<std::string>{"w_hex\tclicked\t4\t12\tls_text = \"$$HEX2$$a000$$ENDHEX$$\""});
}

TEST_F(HexExportCommandTest, TheCommentOfTheObjectIsDecodedToo) {
  const ProcessResult result = run("load", {"--select", "w_hex", "--pane", "object-info"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_THAT(result.out, HasSubstr("Pr\u20acce"));
}

}  // namespace
}  // namespace tavimor::testing
