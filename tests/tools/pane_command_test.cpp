// tavimor-cli load --pane variables|functions run as a process: what the two panes show for
// the selected class, as the settings options change it, with only that on standard output.

#include <algorithm>
#include <string>
#include <vector>

#include "model/kind_table.h"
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

// The Classes tree prints as the pane draws it: the hierarchy a plain load prints, each node
// with the kind of the icon it shows (that of the root it hangs under).
TEST_F(PaneCommandTest, TheClassesPanePrintsTheTreeWithTheIconOfEachNode) {
  const ProcessResult plain = load({});
  const ProcessResult run = load({"--pane", "classes"});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_NE(run.err.find("Objects = "), std::string::npos) << "the load's texts go to standard error";
  const std::vector<std::string> printed = linesOf(run.out);
  std::vector<std::string> hierarchy = linesOf(plain.out);
  ASSERT_GE(hierarchy.size(), printed.size());
  hierarchy.erase(hierarchy.begin(), hierarchy.end() - static_cast<long>(printed.size()));
  std::vector<std::string> withoutKinds;
  for (const std::string& line : printed) {
    const size_t depth = line.find_first_not_of('\t');
    const size_t tab = line.find('\t', depth);
    ASSERT_NE(tab, std::string::npos) << line;
    withoutKinds.push_back(line.substr(0, depth) + line.substr(tab + 1));
  }
  EXPECT_EQ(withoutKinds, hierarchy);
  EXPECT_NE(std::find(printed.begin(), printed.end(), "\t\t" + std::to_string(kKindWindow) + "\tw_child"),
            printed.end())
      << run.out;
  EXPECT_NE(std::find(printed.begin(), printed.end(), "\t" + std::to_string(kKindGlobals) + "\tglobals"), printed.end())
      << run.out;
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
