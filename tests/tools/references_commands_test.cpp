// tavimor-cli refs, overrides and unused run as processes: their lines on standard output
// and nothing else, and their exit codes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config_home.h"
#include "run_process.h"
#include "support/entry_sources.h"
#include "support/pbl_fixture.h"
#include "support/scratch_dir.h"

namespace tavimor::testing {
namespace {

class ReferencesCommandsTest : public ::testing::Test {
 protected:
  ReferencesCommandsTest() {
    library = writeFixture(
        dir, "refs.pbl",
        {sourceEntry("demo.sra", applicationSource("demo")), sourceEntry("w_base.srw", classSource("w_base", "window")),
         sourceEntry("w_child.srw", classSource("w_child", "w_base", "ii_child",
                                                "event clicked;f_used() // f_unused\r\nend event\r\n\r\n")),
         sourceEntry("f_used.srf", functionSource("f_used")), sourceEntry("f_unused.srf", functionSource("f_unused"))},
        ansiLibrary());
  }

  ProcessResult run(const std::string& command, std::vector<std::string> arguments) {
    std::vector<std::string> args = {command, "--no-settings", "--libraries", library, "--"};
    args.insert(args.end(), arguments.begin(), arguments.end());
    return runTool("tavimor-cli", args);
  }

  ScratchDir dir;
  ScopedConfigHome configHome{dir.file("config")};
  std::string library;
};

TEST_F(ReferencesCommandsTest, RefsPrintsGrepsLinesAndExitsByWhatItFound) {
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {{"f_used"}, 0, {"w_child\tclicked\t1\t1\tf_used() // f_unused"}},
      {{"w_child", "--item", "ii_count"}, 0, {"w_base\topen\t1\t1\tii_count = 1"}},
      {{"f_unused"}, 5, {}},
      {{"w_nowhere"}, 4, {}},
      {{"w_base", "--item", "no_such"}, 4, {}},
      {{}, 2, {}},
      {{"w_base", "--item"}, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const ProcessResult result = run("refs", c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    EXPECT_EQ(outputLines(result.out), c.lines);
  }
}

TEST_F(ReferencesCommandsTest, OverridesPrintsEachDescendantWithItsKind) {
  const ProcessResult result = run("overrides", {"w_base", "--item", "open"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(outputLines(result.out), std::vector<std::string>{"w_child\t1\toverrides"});
  EXPECT_EQ(run("overrides", {"w_child", "--item", "open"}).exitCode, 5) << "no descendant";
  EXPECT_EQ(run("overrides", {"w_base", "--item", "no_such"}).exitCode, 4);
  EXPECT_EQ(run("overrides", {"w_base"}).exitCode, 2) << "--item is needed";
}

TEST_F(ReferencesCommandsTest, UnusedListsCandidatesWithWhy) {
  const ProcessResult result = run("unused", {});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(outputLines(result.out), (std::vector<std::string>{
                                         "window\tw_child\t" + library + "\tno other class references or inherits it",
                                         "global function\tf_unused\t" + library + "\tno other class calls it",
                                     }));
  EXPECT_NE(result.err.find("Indexing... 100%"), std::string::npos) << "the status goes to standard error";
  EXPECT_EQ(run("unused", {"extra"}).exitCode, 2);
}

TEST_F(ReferencesCommandsTest, NamesFromTheLibraryArePrintedAsSafeFields) {
  // A class whose entry name would set the terminal's title and carries a TAB.
  const std::string odd = "w_\x1b]0;owned\x07\tx";
  library = writeFixture(
      dir, "odd.pbl",
      {sourceEntry("demo.sra", applicationSource("demo")), sourceEntry("w_base.srw", classSource("w_base", "window")),
       sourceEntry(odd + ".srw", classSource("w_odd", "w_base"))},
      ansiLibrary());
  const std::string shown = "w_\\x1b]0;owned\\x07 x";
  const ProcessResult overrides = run("overrides", {"w_base", "--item", "open"});
  EXPECT_EQ(overrides.exitCode, 0) << overrides.err;
  EXPECT_EQ(outputLines(overrides.out), std::vector<std::string>{shown + "\t1\toverrides"});
  const ProcessResult unused = run("unused", {});
  EXPECT_NE(unused.out.find("window\t" + shown + "\t"), std::string::npos) << unused.out;
  EXPECT_EQ(unused.out.find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace tavimor::testing
