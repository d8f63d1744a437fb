// pblpack run as a process: exported source files in, a library our ORCA library reads out.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/text/code_page.h"
#include "platform/text/utf.h"
#include "run_process.h"
#include "support/orca_client.h"
#include "support/pbl_fixture.h"

namespace tavimor::testing {
namespace {

const std::string kWindowText = "forward\r\nglobal type w_main from window\r\nend type\r\n// \u03b1\u03b2\r\n";

class PblpackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(orca.ready()) << orca.error();
    orca.setCodePage(1253);
    files = {
        dir.write("w_main.srw",
                  encodeCodePage(exportedFile("w_main.srw", "\u039a\u03cd\u03c1\u03b9\u03bf", kWindowText), 1253)),
        dir.write("f_go.srf", "\xFF\xFE" + utf8ToUtf16le(exportedFile("f_go.srf", "go", "global function f_go()\r\n"))),
        dir.write("d_new.srd",
                  "HA$PBExportHeader$d_new.srd\r\nrelease 12;\r\n"
                  "Start of PowerBuilder Binary Data Section : Do NOT Edit\r\n0E00\r\n"),
    };
  }

  std::vector<std::string> arguments(std::vector<std::string> options, const std::string& output) const {
    options.push_back(output);
    options.insert(options.end(), files.begin(), files.end());
    return options;
  }

  ScratchDir dir;
  std::vector<std::string> files;
  OrcaClient orca;
};

TEST_F(PblpackTest, PacksExportedFilesIntoAnsiAndUnicodeLibraries) {
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"--code-page", "1253", "--comment", "Packed"},
        std::vector<std::string>{"--unicode", "--code-page", "1253", "--comment", "Packed"}}) {
    SCOPED_TRACE(options[0]);
    std::string output = dir.file("out.pbl");
    ProcessResult run = runTool("pblpack", arguments(options, output));
    ASSERT_EQ(run.exitCode, 0) << run.err;

    std::vector<ListedEntry> entries;
    std::string libraryComment;
    ASSERT_EQ(orca.list(output, entries, &libraryComment), PBORCA_OK);
    EXPECT_EQ(libraryComment, "Packed");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "d_new");
    EXPECT_EQ(entries[0].type, PBORCA_DATAWINDOW);
    EXPECT_EQ(entries[0].comment, "");
    EXPECT_EQ(entries[1].name, "f_go");
    EXPECT_EQ(entries[1].comment, "go");
    EXPECT_EQ(entries[2].name, "w_main");
    EXPECT_EQ(entries[2].comment, "\u039a\u03cd\u03c1\u03b9\u03bf");
    std::string text;
    ASSERT_EQ(orca.exportText(output, "w_main", PBORCA_WINDOW, text), PBORCA_OK);
    EXPECT_EQ(text, kWindowText);
    ASSERT_EQ(orca.exportText(output, "d_new", PBORCA_DATAWINDOW, text), PBORCA_OK);
    EXPECT_EQ(text, "release 12;\r\n");
    ASSERT_EQ(orca.exportText(output, "f_go", PBORCA_FUNCTION, text), PBORCA_OK);
    EXPECT_EQ(text, "global function f_go()\r\n");
  }
}

TEST_F(PblpackTest, RefusesBadArgumentsWithAMessageAndLeavesTheOutputAlone) {
  std::string output = dir.write("keep.pbl", "previous contents");
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
  };
  const std::vector<Case> cases{
      {"no arguments", {}},
      {"no input files", {output}},
      {"unknown option", {"--fast", output, files[0]}},
      {"unsupported code page", {"--code-page", "65001", output, files[0]}},
      {"not a source file", {output, dir.write("notes.txt", "x")}},
      {"missing input file", {output, dir.file("w_gone.srw")}},
      {"two files of one name", {output, files[0], files[0]}},
  };
  for (const Case& c : cases) {
    ProcessResult run = runTool("pblpack", c.arguments);
    EXPECT_NE(run.exitCode, 0) << c.name;
    EXPECT_FALSE(run.err.empty()) << c.name;
    EXPECT_EQ(ScratchDir::read(output), "previous contents") << c.name;
  }
  ProcessResult run = runTool("pblpack", {dir.file("no/such/folder/out.pbl"), files[0]});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.err.find("out.pbl"), std::string::npos) << run.err;
}

TEST_F(PblpackTest, RefusesToWriteThroughAnotherUsersLinkInASharedDirectory) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to create a link owned by another user";
  std::string precious = dir.write("precious.txt", "keep me");
  std::filesystem::create_directory(dir.file("shared"));
  ASSERT_EQ(::chmod(dir.file("shared").c_str(), 01777), 0);
  std::string planted = dir.file("shared/out.pbl");
  ASSERT_EQ(::symlink(precious.c_str(), planted.c_str()), 0);
  ASSERT_EQ(::lchown(planted.c_str(), 65534, 65534), 0);  // nobody's
  ProcessResult run = runTool("pblpack", {planted, files[0]});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "pblpack: Unable to write " + planted +
                         ": it is another user's symbolic link in a directory that others can write\n");
  EXPECT_EQ(ScratchDir::read(precious), "keep me");
}

}  // namespace
}  // namespace tavimor::testing
