// tavimor-cli grep run as a process over a PB.INI application: one line per hit on standard
// output and nothing else, and its exit codes.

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

class GrepCommandTest : public ::testing::Test {
 protected:
  GrepCommandTest() {
    library = writeFixture(dir, "grep.pbl",
                           {sourceEntry("demo.sra", applicationSource("demo")),
                            sourceEntry("w_main.srw", classSource("w_main", "window", "ii_Count",
                                                                  "event clicked;call super::clicked;ii_Count++\r\n"
                                                                  "end event\r\n\r\n"))},
                           ansiLibrary());
    dir.write("PB.INI",
              "[Application]\r\nAppName=demo\r\nAppLib=" + library + "\r\n$" + library + "(demo)=" + library + "\r\n");
  }

  ProcessResult grep(std::vector<std::string> arguments) {
    std::vector<std::string> args = {"grep", "--pbini", dir.file("PB.INI"), "--app", "demo", "--applib", library};
    args.insert(args.end(), arguments.begin(), arguments.end());
    return runTool("tavimor-cli", args);
  }

  ScratchDir dir;
  ScopedConfigHome configHome{dir.file("config")};
  std::string library;
};

TEST_F(GrepCommandTest, PrintsOneLinePerHitWithItsItemLineAndColumn) {
  const ProcessResult result = grep({"-i", "II_COUNT"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(outputLines(result.out), (std::vector<std::string>{
                                         "w_main\t\t\t9\tinteger ii_Count",
                                         "w_main\tclicked\t1\t1\tii_Count++",
                                         "w_main\topen\t1\t1\tii_Count = 1",
                                     }));
  EXPECT_NE(result.err.find("Searching... 100%"), std::string::npos) << "the status goes to standard error";
}

TEST_F(GrepCommandTest, OptionsChooseCaseWordsAndExpressions) {
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    std::size_t hits;
  };
  const Case cases[] = {
      {{"ii_count"}, 5, 0},
      {{"-i", "ii_count"}, 0, 3},
      {{"-w", "ii_C"}, 5, 0},
      {{"-w", "-i", "ii_count"}, 0, 3},
      {{"-E", "^ii_\\w+ = [0-9]$"}, 0, 1},
      {{"-E", "-i", "super::CLICKED"}, 0, 1},
  };
  for (const Case& c : cases) {
    const ProcessResult result = grep(c.arguments);
    SCOPED_TRACE(c.arguments.back());
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    EXPECT_EQ(outputLines(result.out).size(), c.hits) << result.out;
  }
}

TEST_F(GrepCommandTest, UsageErrorsAndInvalidPatternsExitWith2) {
  const ProcessResult invalid = grep({"-E", "ii_(count"});
  EXPECT_EQ(invalid.exitCode, 2);
  EXPECT_EQ(invalid.out, "");
  EXPECT_NE(invalid.err.find("The regular expression is not valid: missing ): ii_(count."), std::string::npos)
      << invalid.err;
  EXPECT_EQ(grep({}).exitCode, 2);
  EXPECT_EQ(grep({"-x", "a"}).exitCode, 2);
  EXPECT_EQ(grep({"a", "b"}).exitCode, 2);
}

}  // namespace
}  // namespace tavimor::testing
