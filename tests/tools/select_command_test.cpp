// tavimor-cli load --select CLASS run as a process: what the class really has after it is
// completed with what it inherits.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "config_home.h"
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
// w_child: extends open, adds ue_own, leaves cb_ok alone.
const std::string kChild =
    "forward\r\nglobal type w_child from w_base\r\nend type\r\nend forward\r\n\r\n"
    "global type w_child from w_base\r\nend type\r\nglobal w_child w_child\r\n\r\n"
    "event open;call super::open;y = 1\r\nend event\r\n\r\nevent ue_own;z = 1\r\nend event\r\n";

class SelectCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    library_ = writeFixture(dir, "demo.pbl",
                            {sourceEntry("demo.sra", applicationSource("demo")), sourceEntry("w_base.srw", kBase),
                             sourceEntry("w_child.srw", kChild)},
                            ansiLibrary());
    dir.write("PB.INI", "[Application]\r\nAppName=demo\r\nAppLib=" + library_ + "\r\n$" + library_ +
                            "(demo)=" + library_ + "\r\n");
  }
  ProcessResult select(const std::string& name) {
    return runTool("tavimor-cli",
                   {"load", "--pbini", dir.file("PB.INI"), "--app", "demo", "--applib", library_, "--select", name});
  }

  ScratchDir dir;

 private:
  ScopedConfigHome configHome_{dir.file("config")};
  std::string library_;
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
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("w_nowhere"), std::string::npos) << run.err;
  EXPECT_TRUE(selectionLines(run.out).empty()) << run.out;
}

}  // namespace
}  // namespace tavimor::testing
