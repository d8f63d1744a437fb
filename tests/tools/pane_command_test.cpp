// tavimor-cli load --pane variables|functions run as a process: what the two panes show for
// the selected class, as the settings options change it, with only that on standard output.

#include <string>
#include <vector>

#include "pbini_application.h"

namespace tavimor::testing {
namespace {

// w_base: a shared and a protected instance variable, of_save; w_child redeclares ii_count
// and of_save and adds ib_done and Of_Close.
const std::string kBase = classWithMembersSource("w_base", "window", {"string ss_name"}, {"protected integer ii_count"},
                                                 {"public function integer of_save (integer ai_mode)"});
const std::string kChild =
    classWithMembersSource("w_child", "w_base", {}, {"long ii_count", "boolean ib_done"},
                           {"public function integer of_save (integer ai_mode)", "public subroutine Of_Close ()"});

class PaneCommandTest : public PbIniApplicationTest {
 protected:
  void SetUp() override {
    writeApplication("demo.pbl", {sourceEntry("w_base.srw", kBase), sourceEntry("w_child.srw", kChild),
                                  sourceEntry("f_calc.srf", functionSource("f_calc"))});
  }
};

TEST_F(PaneCommandTest, PrintsWhatEachPaneShowsAsTheSettingsOptionsSay) {
  struct Case {
    std::vector<std::string> options;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {{"--pane", "variables"},
       {"[i] boolean\tib_done/0", "[i] long\tii_count/0", "[pi] integer\tii_count/1", "[g] transaction\tsqlca/2",
        "[s] string\tss_name/1"}},
      {{"--pane", "variables", "--ancestor-variables", "off"}, {"[i] boolean\tib_done/0", "[i] long\tii_count/0"}},
      {{"--pane", "variables", "--export-globals", "off"},
       {"[i] boolean\tib_done/0", "[i] long\tii_count/0", "[pi] integer\tii_count/1", "[s] string\tss_name/1"}},
      {{"--pane", "functions"}, {"21\tf_calc", "22\t    of_close", "21\t  of_save", "22\t    of_save"}},
      {{"--pane", "functions", "--ancestor-functions", "off", "--show-arguments", "on"},
       {"22\tof_close ()", "22\tof_save (integer ai_mode)"}},
      // A load filter as well: the global function entry is not read at all.
      {{"--pane", "functions", "--export-globals", "off"}, {"22\t    of_close", "21\t  of_save", "22\t    of_save"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> options = {"--select", "W_Child"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    const ProcessResult run = load(options);
    const std::string what = ::testing::PrintToString(c.options);
    ASSERT_EQ(run.exitCode, 0) << what << "\n" << run.out << run.err;
    EXPECT_EQ(linesOf(run.out), c.lines) << what;
    EXPECT_NE(run.err.find("Objects = "), std::string::npos) << what << ": the load's texts go to standard error";
  }
}

TEST_F(PaneCommandTest, WithoutASelectedClassThePanesAreEmpty) {
  for (const char* pane : {"variables", "functions"}) {
    const ProcessResult run = load({"--pane", pane});
    EXPECT_EQ(run.exitCode, 0) << pane << run.err;
    EXPECT_EQ(run.out, "") << pane;
  }
}

TEST_F(PaneCommandTest, BadOptionsAndUnknownClassesFailWithAMessage) {
  const std::vector<std::string> bad[] = {{"--pane", "varaibles"},
                                          {"--pane"},
                                          {"--pane", "functions", "--show-arguments", "yes"},
                                          {"--pane", "functions", "--ancestor-functions"}};
  for (const std::vector<std::string>& options : bad) {
    const ProcessResult run = load(options);
    EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(options);
    EXPECT_NE(run.err.find("usage: "), std::string::npos) << ::testing::PrintToString(options);
    EXPECT_EQ(run.out, "");
  }
  const ProcessResult run = load({"--select", "w_gone", "--pane", "variables"});
  EXPECT_EQ(run.exitCode, 4) << "a class the application lacks";
  EXPECT_NE(run.err.find("no entry w_gone"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace tavimor::testing
