// tavimor-cli load over the long-name fixture (Unicode libraries packed by pblpack, class
// names of 41 to 120 characters): the hierarchy and --select print every name whole.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "config_home.h"
#include "run_process.h"
#include "support/long_names_fixture.h"
#include "support/scratch_dir.h"

namespace tavimor::testing {
namespace {

using ::testing::Contains;
using ::testing::IsSupersetOf;
using namespace longnames;

class LongNamesCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("PB.INI", "[Application]\r\n$" + kApplicationLibrary + "(longnames)=" + kApplicationLibrary + ";" +
                            kBaseLibrary + "\r\n");
  }

  ProcessResult load(std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"load",      "--pbini",  dir.file("PB.INI"), "--app",
                                     "longnames", "--applib", kApplicationLibrary};
    args.insert(args.end(), extra.begin(), extra.end());
    return runTool("tavimor-cli", args);
  }

  ScratchDir dir;
  ScopedConfigHome configHome{dir.file("config")};
};

TEST_F(LongNamesCommandTest, TheHierarchyNamesEveryClassWhole) {
  ProcessResult run = load();
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_THAT(outputLines(run.out),
              IsSupersetOf(std::vector<std::string>{"Objects = 9", "userobject", "\t" + kWorkplan, "\t\t" + kWorkplans,
                                                    "window", "\t" + kEditor, "\t\t" + kRegionalEditor,
                                                    "\tn_cst_configuration_node_service_locators"}));
}

TEST_F(LongNamesCommandTest, SelectFindsTheClassByItsWholeNameAndShowsWhatItInherits) {
  ProcessResult run = load({"--select", kWorkplans});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const std::vector<std::string> lines = outputLines(run.out);
  EXPECT_THAT(lines, Contains("class " + kWorkplans));
  EXPECT_THAT(lines,
              Contains("control " + kApply + ": ancestor " + kWorkplan + "`" + kApply + ", kind 4, inherited true"));
  EXPECT_THAT(lines, Contains("event constructor: kind 18, ancestor only false"));

  // Its ancestor, equal in the first 40 characters, is a class of its own.
  run = load({"--select", kWorkplan});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_THAT(outputLines(run.out), Contains("class " + kWorkplan));
  EXPECT_THAT(outputLines(run.out),
              Contains("control " + kApply + ": ancestor commandbutton, kind 4, inherited false"));
}

}  // namespace
}  // namespace tavimor::testing
