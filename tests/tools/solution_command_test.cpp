// tavimor-cli load --target over the demo converted into a PowerBuilder 2025 solution: the
// same tree and panes as the demo's PBLs, a project chosen by name, and each bad input.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config_home.h"
#include "run_process.h"
#include "support/demo_solution.h"
#include "support/scratch_dir.h"

namespace tavimor::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class SolutionCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pbls = demoLibraries();
    demo = writeDemoSolution(dir.file("sln"));
  }
  ProcessResult load(std::vector<std::string> args) {
    args.insert(args.begin(), "load");
    return runTool("tavimor-cli", args);
  }
  std::vector<std::string> fromPbls() {
    std::vector<std::string> args = {"--libraries"};
    args.insert(args.end(), pbls.begin(), pbls.end());
    args.push_back("--");
    return args;
  }

  ScratchDir dir;
  ScopedConfigHome configHome{dir.file("config")};
  std::vector<std::string> pbls;
  DemoSolution demo;
};

TEST_F(SolutionCommandTest, TheSolutionAndItsProjectShowTheSameTreeAndPanesAsThePbls) {
  if (pbls.empty()) GTEST_SKIP() << "the demo libraries are not packed";
  const ProcessResult expected = load(fromPbls());
  ASSERT_EQ(expected.exitCode, 0) << expected.out << expected.err;
  ASSERT_THAT(expected.out, HasSubstr("\n\t\t\t\tw_customer_report\n"));
  for (const std::string& file : {demo.solution, demo.project}) {
    const ProcessResult run = load({"--target", file});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out, expected.out) << file;
  }
  // A class of each kind, with what it inherits; the script pane prints every node, and the
  // Classes pane's report its whole tree.
  for (const char* cls : {"w_customer_report", "m_customer", "u_dw_lines", "n_cst_pricing", "ordentry"}) {
    for (const std::vector<std::string>& shown : {std::vector<std::string>{"--pane", "hierarchy"},
                                                  {"--pane", "script"},
                                                  {"--pane", "variables"},
                                                  {"--pane", "functions"},
                                                  {"--report", "classes", "--date", "2026-12-24 14:05"}}) {
      std::vector<std::string> options = {"--select", cls};
      options.insert(options.end(), shown.begin(), shown.end());
      const std::string what = std::string(cls) + " " + shown[1];
      std::vector<std::string> pblArgs = fromPbls();
      pblArgs.insert(pblArgs.end(), options.begin(), options.end());
      ProcessResult want = load(pblArgs);
      ASSERT_EQ(want.exitCode, 0) << what << want.err;
      // The report's header names the application's library, where each of the two lies.
      const std::string folder = fs::path(demo.project).parent_path().string();
      for (size_t at; (at = want.out.find(pbls[0])) != std::string::npos;)
        want.out.replace(at, pbls[0].size(), folder + "/orders.pbl");
      options.insert(options.begin(), {"--target", demo.solution});
      const ProcessResult got = load(options);
      ASSERT_EQ(got.exitCode, 0) << what << got.err;
      EXPECT_EQ(got.out, want.out) << what;
    }
  }
}

TEST_F(SolutionCommandTest, AProjectIsChosenByItsApplicationOrFileName) {
  for (const char* name : {"ORDENTRY", "ordentry"}) {
    const ProcessResult run = load({"--target", demo.solution, "--app", name});
    EXPECT_EQ(run.exitCode, 0) << name << run.out << run.err;
  }
  const ProcessResult run = load({"--target", demo.solution, "--app", "payroll"});
  EXPECT_EQ(run.exitCode, 1) << run.out;
  EXPECT_THAT(run.out, HasSubstr("Workspace File Error: The solution file \"" + demo.solution +
                                 "\" has no project named \"payroll\"."));
  EXPECT_EQ(load({"--target", demo.project, "--app", "payroll"}).exitCode, 1);
}

TEST_F(SolutionCommandTest, BadInputIsReportedInOurMessagesAndNothingLoads) {
  const std::string project =
      "<Project><Application Name=\"ordentry\"/><Libraries AppEntry=\"orders.pbl\">"
      "<Library Path=\"orders.pbl\"/><Library Path=\"lib\\gone.pbl\"/></Libraries></Project>";
  const std::string folder = fs::path(demo.project).parent_path().string();
  struct Case {
    const char* what;
    std::string file;
    std::string text;
    int exitCode;
    std::string message;
  } cases[] = {
      {"a malformed solution", dir.file("sln/bad.pbsln"), "<Solution><Projects></Solution>", 1,
       "Workspace File Error: The solution file \"" + dir.file("sln/bad.pbsln") +
           "\" is not a well-formed XML file: line 1, column 23: mismatched tag."},
      {"a malformed project", folder + "/bad.pbproj", "<Project>\n<Application Name=\"a\"\n</Project>", 1,
       "Target File Error: The project file \"" + folder +
           "/bad.pbproj\" is not a well-formed XML file: line 3, "
           "column 1: not well-formed (invalid token)."},
      {"a solution whose project is malformed", dir.file("sln/other.pbsln"),
       "<Solution><Projects><Project Path=\"ordentry\\bad.pbproj\"/></Projects></Solution>", 1,
       "Target File Error: The project file \"" + folder + "/bad.pbproj\" is not a well-formed XML file"},
      {"a missing library", folder + "/gone.pbproj", project, 3,
       "Library Missing: The PBL named \"" + folder + "/lib/gone.pbl\" was not found."},
      {"a missing project", dir.file("sln/gone.pbproj"), "", 1,
       "Target File Error: The project file \"" + dir.file("sln/gone.pbproj") + "\" was not found."},
  };
  for (const Case& c : cases) {
    if (!c.text.empty()) dir.write(fs::path(c.file).lexically_relative(dir.path()).string(), c.text);
    const ProcessResult run = load({"--target", c.file});
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what << "\n" << run.out << run.err;
    EXPECT_THAT(run.out, HasSubstr(c.message)) << c.what;
    EXPECT_THAT(run.out, ::testing::Not(HasSubstr("Objects = "))) << c.what;
  }
}

}  // namespace
}  // namespace tavimor::testing
