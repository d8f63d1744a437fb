// tavimor-cli load --report NAME run as a process: each pane's report laid out with the
// built-in font metrics, one line per drawing operation, and nothing else on standard output.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "pbini_application.h"

namespace tavimor::testing {
namespace {

const std::string kBase = classWithMembersSource("w_base", "window", {"string ss_name"}, {"protected integer ii_count"},
                                                 {"public function integer of_save (integer ai_mode)"});
const std::string kChild = classWithMembersSource("w_child", "w_base", {}, {"boolean ib_done"}, {});

struct Operation {
  int page = 0;
  std::string x, y, type, rest;  // rest: the fields after the type, TAB-separated
};

// The operations of a report's text; a form feed line between pages is checked and skipped.
std::vector<Operation> operationsOf(const std::string& text) {
  std::vector<Operation> operations;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line == "\f") continue;
    std::istringstream fields(line);
    Operation operation;
    std::string page;
    std::getline(fields, page, '\t');
    operation.page = std::stoi(page);
    std::getline(fields, operation.x, '\t');
    std::getline(fields, operation.y, '\t');
    std::getline(fields, operation.type, '\t');
    std::getline(fields, operation.rest);
    operations.push_back(operation);
  }
  return operations;
}

// The texts, without their font, in order.
std::vector<std::string> textsOf(const std::vector<Operation>& operations) {
  std::vector<std::string> texts;
  for (const Operation& operation : operations)
    if (operation.type == "text") texts.push_back(operation.rest.substr(operation.rest.find('\t') + 1));
  return texts;
}

class ReportCommandTest : public PbIniApplicationTest {
 protected:
  void SetUp() override {
    writeApplication("demo.pbl", {sourceEntry("w_base.srw", kBase), sourceEntry("w_child.srw", kChild),
                                  sourceEntry("f_calc.srf", functionSource("f_calc"))});
  }
  std::vector<Operation> report(const std::vector<std::string>& options) {
    std::vector<std::string> all = {"--date", "2026-12-24 14:05"};
    all.insert(all.end(), options.begin(), options.end());
    const ProcessResult run = load(all);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return operationsOf(run.out);
  }
};

// The header's three texts, the body's texts and the footer's two, in page order.
TEST_F(ReportCommandTest, EachReportShowsWhatItsPaneShows) {
  const std::string application = "Application: " + library_ + "(demo)";
  const std::string pbl = "PBL: " + library_;
  const std::string footer[] = {"Page 1", "12/24/2026 at 02:05 PM"};
  struct Case {
    std::vector<std::string> options;
    std::vector<std::string> texts;  // between the header's and the footer's
    std::vector<std::string> icons;
  };
  const Case cases[] = {
      {{"--report", "classes"},
       {"PBL: n/a", "Class Hierarchy", "application", "demo", "globals", "globals", "window", "w_base", "w_child"},
       {"APP", "GLOBALS", "WIN"}},
      {{"--select", "w_child", "--report", "variables"},
       {pbl, "Variables available to w_child", "[i] boolean", "ib_done {w_child}", "[pi] integer", "ii_count {w_base}",
        "[g] transaction", "sqlca {globals}", "[s] string", "ss_name {w_base}"},
       {}},
      {{"--select", "w_child", "--report", "functions"},
       {pbl, "Functions Available to w_child", "globals.f_calc ()", "w_base.of_save (integer ai_mode)"},
       {"FUNCA", "FUNCA"}},
      {{"--select", "w_base", "--report", "functions"},
       {pbl, "Functions Available to w_base", "globals.f_calc ()", "w_base.of_save (integer ai_mode)"},
       {"FUNCA", "FUNC"}},
      {{"--select", "w_base", "--report", "hierarchy"},
       {pbl, "Component Hierarchy for w_base", "w_base", "window", "of_save", "function_object"},
       {"WIN", "FUNC"}},
  };
  for (const Case& c : cases) {
    const std::vector<Operation> operations = report(c.options);
    const std::string what = ::testing::PrintToString(c.options);
    std::vector<std::string> expected = {application};
    expected.insert(expected.end(), c.texts.begin(), c.texts.end());
    expected.insert(expected.end(), std::begin(footer), std::end(footer));
    EXPECT_EQ(textsOf(operations), expected) << what;
    std::vector<std::string> icons;
    for (const Operation& operation : operations)
      if (operation.type == "icon") icons.push_back(operation.rest.substr(operation.rest.rfind('\t') + 1));
    EXPECT_EQ(icons, c.icons) << what;
  }
}

TEST_F(ReportCommandTest, AnEmptyFunctionsReportHasItsHeaderAndFooterOnly) {
  const std::vector<Operation> operations = report(
      {"--select", "w_child", "--report", "functions", "--export-globals", "off", "--ancestor-functions", "off"});
  EXPECT_EQ(textsOf(operations).size(), 5u);
  ASSERT_FALSE(operations.empty());
  EXPECT_EQ(operations.back().page, 1);
}

TEST_F(ReportCommandTest, TheScriptReportPrintsHeaderRuleOfMinusSignsAndScript) {
  const std::vector<std::string> texts =
      textsOf(report({"--select", "w_base", "--item", "of_save", "--report", "script"}));
  const std::string dashes(80, '-');
  const auto rule = std::find(texts.begin(), texts.end(), dashes);
  ASSERT_NE(rule, texts.end());
  // header lines before the rule, the script after it; the blank line between prints nothing
  EXPECT_GT(rule - texts.begin(), 3);
  EXPECT_EQ(*(rule + 1), "return 1");

  // Nothing shown (no title, no library): the rule and the single blank of an empty script.
  const std::vector<std::string> empty = textsOf(report({"--report", "script"}));
  ASSERT_EQ(empty.size(), 6u);
  EXPECT_EQ(empty[1], "PBL: ");
  EXPECT_EQ(empty[2], dashes);
  EXPECT_EQ(empty[3], " ");
}

TEST_F(ReportCommandTest, OptionsThatMakeNoReportFailWithAMessage) {
  const std::vector<std::string> bad[] = {
      {"--report", "clases"},
      {"--report"},
      {"--report", "classes", "--date", "2026-02-30 10:00"},
      {"--report", "classes", "--date", "24.12.2026 10:00"},
      {"--report", "classes", "--date", "2026-12-24 24:00"},
      {"--date", "2026-12-24 10:00"},
      {"--report", "classes", "--pane", "variables"},
  };
  for (const std::vector<std::string>& options : bad) {
    const ProcessResult run = load(options);
    EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(options);
    EXPECT_NE(run.err.find("usage: "), std::string::npos) << ::testing::PrintToString(options);
    EXPECT_EQ(run.out, "");
  }
}

// A letter page holds 69 lines of the 8-point detail font below the header.
class ReportPagingTest : public ReportCommandTest {
 protected:
  void writeClassWithVariables(int count, const std::string& name = "w_many") {
    std::vector<std::string> variables;
    for (int i = 0; i < count; ++i) variables.push_back("integer ii_" + std::to_string(100 + i));
    writeApplication("many.pbl",
                     {sourceEntry(name + ".srw", classWithMembersSource(name, "window", {}, variables, {}))});
  }
  std::vector<Operation> variables(const std::string& name = "w_many") {
    return report({"--select", name, "--report", "variables", "--export-globals", "off"});
  }
};

TEST_F(ReportPagingTest, APageFullOfRowsIsOnePageAndOneRowMoreGoesAloneOnTheNext) {
  writeClassWithVariables(69);
  std::vector<Operation> operations = variables();
  EXPECT_EQ(operations.back().page, 1);

  writeClassWithVariables(70);
  operations = variables();
  ASSERT_EQ(operations.back().page, 2);
  std::vector<Operation> second;
  for (const Operation& operation : operations)
    if (operation.page == 2) second.push_back(operation);
  const std::vector<std::string> texts = textsOf(second);
  EXPECT_EQ(texts, (std::vector<std::string>{"Application: " + library_ + "(demo)", "PBL: " + library_,
                                             "Variables available to w_many", "[i] integer", "ii_169 {w_many}",
                                             "Page 2", "12/24/2026 at 02:05 PM"}));
}

TEST_F(ReportPagingTest, ANameLongerThanItsColumnPushesTheNextColumnRight) {
  const std::string longName = "w_" + std::string(58, 'x');
  writeClassWithVariables(1, longName);
  const std::vector<Operation> operations = report({"--select", longName, "--report", "hierarchy"});
  const auto named = [&](const std::string& text) {
    for (const Operation& operation : operations)
      if (operation.type == "text" && operation.rest.ends_with("\t" + text)) return std::stod(operation.x);
    ADD_FAILURE() << "no text " << text;
    return 0.0;
  };
  // 60 characters of 0.6 × 8 points from 0.7 inch end at 4.7; a blank further the ancestor.
  EXPECT_NEAR(named(longName), 0.7, 0.001);
  EXPECT_NEAR(named("window"), 4.767, 0.001);
}

}  // namespace
}  // namespace tavimor::testing
