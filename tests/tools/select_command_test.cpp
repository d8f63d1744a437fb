// tavimor-cli load --select CLASS run as a process: what the class really has after it is
// completed with what it inherits; --item and --pane hierarchy|script, what they print and
// how they fail; the settings options, and the settings file the tool never writes.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "run_process.h"
#include "support/entry_sources.h"
#include "support/pbl_fixture.h"

namespace tavimor::testing {
namespace {

// w_base: a button cb_ok with a clicked script, and an open event.
const std::string kBase =
    "forward\r\nglobal type w_base from window\r\nend type\r\ntype cb_ok from commandbutton within w_base\r\n"
    "end type\r\nend forward\r\n\r\nglobal type w_base from window\r\ncb_ok cb_ok\r\nend type\r\n"
    "global w_base w_base\r\n\r\nevent open;x = 1\r\nend event\r\n\r\n"
    "type cb_ok from commandbutton within w_base\r\nend type\r\n\r\nevent clicked;close(parent)\r\nend event\r\n";
// w_child: extends open, adds ue_own and a function, leaves cb_ok alone.
const std::string kChild =
    "forward\r\nglobal type w_child from w_base\r\nend type\r\nend forward\r\n\r\n"
    "global type w_child from w_base\r\nend type\r\nglobal w_child w_child\r\n\r\n"
    "forward prototypes\r\npublic function integer of_x (integer ai_a, integer ai_b)\r\nend prototypes\r\n\r\n"
    "public function integer of_x (integer ai_a, integer ai_b);return ai_a + ai_b\r\nend function\r\n\r\n"
    "event open;call super::open;y = 1\r\nend event\r\n\r\nevent ue_own;z = 1\r\nend event\r\n";

class SelectCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = getenv("XDG_CONFIG_HOME");
    hadConfigHome_ = old != nullptr;
    if (old) oldConfigHome_ = old;
    setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
    library_ = writeFixture(dir, "demo.pbl",
                            {sourceEntry("demo.sra", applicationSource("demo")), sourceEntry("w_base.srw", kBase),
                             sourceEntry("w_child.srw", kChild), sourceEntry("f_calc.srf", functionSource("f_calc"))},
                            ansiLibrary());
    dir.write("PB.INI", "[Application]\r\nAppName=demo\r\nAppLib=" + library_ + "\r\n$" + library_ +
                            "(demo)=" + library_ + "\r\n");
  }
  void TearDown() override {
    if (hadConfigHome_)
      setenv("XDG_CONFIG_HOME", oldConfigHome_.c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }

  ProcessResult select(const std::string& name) { return load({"--select", name}); }
  ProcessResult load(const std::vector<std::string>& options) {
    std::vector<std::string> args = {"load", "--pbini", dir.file("PB.INI"), "--app", "demo", "--applib", library_};
    args.insert(args.end(), options.begin(), options.end());
    return runTool("tavimor-cli", args);
  }
  // The browser's own settings file, where the tool reads it.
  std::string browserSettings() const { return dir.file("config/tavimor/tavimor.ini"); }

  ScratchDir dir;

 private:
  std::string library_;
  std::string oldConfigHome_;
  bool hadConfigHome_ = false;
};

// The lines from "class ..." on.
std::vector<std::string> selectionLines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("class ") || !lines.empty()) lines.push_back(line);
  return lines;
}

TEST_F(SelectCommandTest, PrintsTheInheritedControlsAndEventsOfTheClass) {
  ProcessResult run = select("W_CHILD");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(selectionLines(run.out), (std::vector<std::string>{
                                         "class w_child",
                                         "event open: kind 18, ancestor only false",
                                         "event ue_own: kind 19, ancestor only false",
                                         "control cb_ok: ancestor w_base`cb_ok, kind 4, inherited true",
                                         "  event clicked: kind 17, ancestor only true",
                                     }))
      << run.out;
}

TEST_F(SelectCommandTest, AClassTheApplicationLacksFails) {
  ProcessResult run = select("w_nowhere");
  EXPECT_EQ(run.exitCode, 4);
  EXPECT_NE(run.err.find("w_nowhere"), std::string::npos) << run.err;
  EXPECT_TRUE(selectionLines(run.out).empty()) << run.out;
}

const std::string kChildTree = "68\tw_child\n\t18\topen\n\t19\tue_own\n\t22\tof_x\n\t4\tcb_ok\n\t\t17\tclicked\n";

TEST_F(SelectCommandTest, PaneHierarchyPrintsTheTreeAloneOnStandardOutput) {
  ProcessResult run = load({"--select", "w_child", "--pane", "hierarchy"});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(run.out, kChildTree);
  EXPECT_NE(run.err.find("Objects = "), std::string::npos) << "the status texts go to standard error";

  // Without a selection the pane is empty; a global function is shown among the globals.
  run = load({"--pane", "hierarchy"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  run = load({"--select", "f_calc", "--pane", "hierarchy"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "23\tglobals\n\t22\tf_calc\n");
}

TEST_F(SelectCommandTest, ANameWithoutANodeOfItsOwnShowsTheGlobalsAsTheTreeSelectsThem) {
  // The Classes tree selects the "globals" node for a global function, and that node selects
  // the globals object: the Functions and Variables panes show the globals' view.
  for (const char* pane : {"functions", "variables"}) {
    SCOPED_TRACE(pane);
    const ProcessResult function = load({"--select", "f_calc", "--pane", pane});
    const ProcessResult globals = load({"--select", "globals", "--pane", pane});
    ASSERT_EQ(function.exitCode, 0) << function.err;
    ASSERT_EQ(globals.exitCode, 0) << globals.err;
    EXPECT_EQ(function.out, globals.out);
  }
  const ProcessResult hierarchy = load({"--select", "f_calc", "--pane", "hierarchy"});
  EXPECT_EQ(hierarchy.out, "23\tglobals\n\t22\tf_calc\n");
}

TEST_F(SelectCommandTest, PaneScriptPrintsTheNodeTheItemNamesOrEveryNode) {
  struct Case {
    const char* item;
    std::string expected;
  } cases[] = {
      {"open", "# Event: w_child::open\n| call super::open;\n| y = 1\n"},
      {"OF_X",
       "# Function: w_child.of_x\n# Scope: public object function\n# Prototype: integer of_x (integer ai_a,\n"
       "#        integer ai_b);\n| return ai_a + ai_b\n"},
      {"CB_OK.clicked", "# Event: w_child`cb_ok::clicked\n"},
      {"cb_ok", "# Control: w_child.cb_ok   from w_base`cb_ok\n"},
      {"", "# Object: w_child   from w_base\n"},
  };
  for (const Case& c : cases) {
    ProcessResult run = load({"--select", "w_child", "--item", c.item, "--pane", "script"});
    EXPECT_EQ(run.exitCode, 0) << c.item << "\n" << run.err;
    EXPECT_EQ(run.out, c.expected) << c.item;
  }

  ProcessResult run = load({"--select", "w_child", "--pane", "script"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "== w_child\n# Object: w_child   from w_base\n"
            "== open\n# Event: w_child::open\n| call super::open;\n| y = 1\n"
            "== ue_own\n# Event: w_child::ue_own\n| z = 1\n"
            "== of_x\n# Function: w_child.of_x\n# Scope: public object function\n"
            "# Prototype: integer of_x (integer ai_a,\n#        integer ai_b);\n| return ai_a + ai_b\n"
            "== cb_ok\n# Control: w_child.cb_ok   from w_base`cb_ok\n"
            "== clicked\n# Event: w_child`cb_ok::clicked\n");
}

TEST_F(SelectCommandTest, WhatDoesNotExistExitsFourAndBadUsageTwo) {
  struct Case {
    std::vector<std::string> options;
    int exitCode;
    const char* message;
  } cases[] = {
      {{"--select", "w_nowhere", "--pane", "script"}, 4, "w_nowhere"},
      {{"--select", "w_child", "--item", "ue_none", "--pane", "script"}, 4, "ue_none"},
      {{"--select", "w_child", "--item", "cb_none.clicked"}, 4, "cb_none.clicked"},
      {{"--item", "open", "--pane", "script"}, 2, "--item needs --select"},
      {{"--pane", "classes-and-more"}, 2, "unknown pane classes-and-more"},
      {{"--pane"}, 2, "--pane needs a value"},
      {{"--ancestor-events", "maybe"}, 2, "--ancestor-events needs on or off"},
      {{"--settings", "/nonexistent/tavimor.ini"}, 2, "no such file"},
      {{"--settings", "/dev/null", "--no-settings"}, 2, "exclude each other"},
      {{"--bogus"}, 2, "unknown option --bogus"},
  };
  for (const Case& c : cases) {
    ProcessResult run = load(c.options);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.message << "\n" << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    if (c.exitCode == 4) {
      EXPECT_EQ(run.out.find("# "), std::string::npos) << run.out;
    }
  }
  ProcessResult help = runTool("tavimor-cli", {"load", "--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--pane classes|hierarchy|script"), std::string::npos) << help.out;
}

// The settings options override the file the tool reads; the file itself is never written.
TEST_F(SelectCommandTest, SettingsComeFromTheBrowsersFileTheOneGivenOrNoneAndOptionsOverrideThem) {
  const std::string withoutAncestorEvents = "[StartUp]\r\nAncestorEvents=0\r\nGlobals=0\r\n";
  std::filesystem::create_directories(dir.file("config/tavimor"));
  dir.write("config/tavimor/tavimor.ini", withoutAncestorEvents);
  dir.write("other.ini", "[StartUp]\r\nAncestorEvents=1\r\n");
  const std::string noInherited = "68\tw_child\n\t18\topen\n\t19\tue_own\n\t22\tof_x\n\t4\tcb_ok\n";
  struct Case {
    std::vector<std::string> options;
    std::string expected;
  } cases[] = {
      {{}, noInherited},
      {{"--ancestor-events", "on"}, kChildTree},
      {{"--no-settings"}, kChildTree},
      {{"--settings", dir.file("other.ini")}, kChildTree},
      {{"--settings", dir.file("other.ini"), "--ancestor-events", "off"}, noInherited},
  };
  for (const Case& c : cases) {
    std::vector<std::string> options = {"--select", "w_child", "--pane", "hierarchy"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    ProcessResult run = load(options);
    EXPECT_EQ(run.exitCode, 0) << ::testing::PrintToString(c.options) << run.err;
    EXPECT_EQ(run.out, c.expected) << ::testing::PrintToString(c.options);
  }

  // --export-globals filters the load: with the browser's file the global function is not
  // read at all, with the option it is.
  ProcessResult run = load({"--select", "f_calc", "--pane", "hierarchy"});
  EXPECT_EQ(run.exitCode, 4) << run.err;
  run = load({"--select", "f_calc", "--pane", "hierarchy", "--export-globals", "on"});
  EXPECT_EQ(run.out, "23\tglobals\n\t22\tf_calc\n");
  EXPECT_EQ(ScratchDir::read(browserSettings()), withoutAncestorEvents);
}

}  // namespace
}  // namespace tavimor::testing
