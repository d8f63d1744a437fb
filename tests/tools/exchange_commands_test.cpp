// tavimor-cli export-all and compare run as processes over the demo's libraries: exported to
// source folders and read back they give the same class tree and panes, and compare says the
// two are the same until a file changes; usage errors and failures.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config_home.h"
#include "run_process.h"
#include "support/scratch_dir.h"

namespace tavimor::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kDemoDir = fs::path(TAVIMOR_BIN_DIR) / ".." / "demo";
const std::vector<std::string> kDemoLibraries = {"orders", "oebase", "oecust", "oeorder", "oereport"};

class ExportAllCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const std::string& name : kDemoLibraries) {
      const fs::path pbl = kDemoDir / (name + ".pbl");
      if (!fs::is_regular_file(pbl)) GTEST_SKIP() << "demo not packed: " << pbl;
      pbls.push_back(pbl.string());
      folders.push_back(dir.file("out/" + name + ".pbl.src"));
    }
  }

  static std::vector<std::string> withLibraries(std::vector<std::string> arguments,
                                                const std::vector<std::string>& libs,
                                                const std::vector<std::string>& after = {}) {
    arguments.insert(arguments.end(), {"--no-settings", "--libraries"});
    arguments.insert(arguments.end(), libs.begin(), libs.end());
    arguments.push_back("--");
    arguments.insert(arguments.end(), after.begin(), after.end());
    return arguments;
  }

  ScratchDir dir;
  ScopedConfigHome configHome{dir.file("config")};
  std::vector<std::string> pbls;
  std::vector<std::string> folders;
};

TEST_F(ExportAllCommandTest, TheExportedFoldersReadBackAsTheSameApplication) {
  const ProcessResult exported = runTool("tavimor-cli", withLibraries({"export-all"}, pbls, {"--to", dir.file("out")}));
  ASSERT_EQ(exported.exitCode, 0) << exported.err;
  EXPECT_NE(exported.err.find("Exporting... 100%"), std::string::npos);
  for (const std::string& line : outputLines(exported.out)) EXPECT_TRUE(fs::is_regular_file(line)) << line;

  const ProcessResult before = runTool("tavimor-cli", withLibraries({"load"}, pbls));
  const ProcessResult after = runTool("tavimor-cli", withLibraries({"load"}, folders));
  ASSERT_EQ(before.exitCode, 0) << before.err;
  EXPECT_EQ(after.out, before.out);
  for (const std::string& line : outputLines(before.out)) {
    const std::string name = line.substr(line.find_last_of('\t') + 1);
    if (name.empty() || name.find(' ') != std::string::npos) continue;
    for (const char* pane : {"hierarchy", "script", "variables", "functions"}) {
      const ProcessResult a = runTool("tavimor-cli", withLibraries({"load"}, pbls, {"--select", name, "--pane", pane}));
      const ProcessResult b =
          runTool("tavimor-cli", withLibraries({"load"}, folders, {"--select", name, "--pane", pane}));
      EXPECT_EQ(a.out, b.out) << name << " " << pane;
    }
  }

  // A second export writes the same files again and finds nothing to leave alone.
  const ProcessResult again = runTool("tavimor-cli", withLibraries({"export-all"}, pbls, {"--to", dir.file("out")}));
  EXPECT_EQ(again.out, exported.out);
}

TEST_F(ExportAllCommandTest, UsageErrorsAndAMissingLibrary) {
  struct Case {
    std::vector<std::string> after;
    int exitCode;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{}, 2, "--to DIR is needed"},
      {{"--to", dir.file("x"), "--layout", "tree"}, 2, "--layout takes ws_objects or flat"},
      {{"--to", dir.file("x"), "--encoding", "latin1"}, 2, "--encoding takes"},
      {{"--to", dir.file("x"), "--types", "window,form"}, 2, "unknown entry type form"},
  };
  for (const Case& c : cases) {
    const ProcessResult result = runTool("tavimor-cli", withLibraries({"export-all"}, pbls, c.after));
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }
  std::vector<std::string> withMissing = pbls;
  withMissing.push_back(dir.file("missing.pbl"));
  const ProcessResult result =
      runTool("tavimor-cli", withLibraries({"export-all"}, withMissing, {"--to", dir.file("out"), "--layout", "flat"}));
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("missing.pbl"), std::string::npos) << result.err;
  EXPECT_FALSE(outputLines(result.out).empty()) << "the readable libraries are written";
}

TEST_F(ExportAllCommandTest, CompareFindsTheLibrariesAndTheirExportTheSameUntilAnItemChanges) {
  const ProcessResult exported = runTool(
      "tavimor-cli",
      withLibraries({"export-all"}, pbls, {"--to", dir.file("out"), "--encoding", "utf-16le", "--datawindows"}));
  ASSERT_EQ(exported.exitCode, 0) << exported.err;
  auto compare = [&](const std::vector<std::string>& options = {}) {
    std::vector<std::string> arguments = withLibraries({"compare", "--left"}, pbls, {"--right"});
    arguments = withLibraries(arguments, folders, options);
    return runTool("tavimor-cli", arguments);
  };
  ProcessResult result = compare();
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "");

  // One more line in the first event of the first window, and one file gone.
  std::string changedFile, removedFile;
  for (const std::string& line : outputLines(exported.out)) {
    if (changedFile.empty() && line.ends_with(".srw")) {
      changedFile = line;
    } else if (removedFile.empty() && line.ends_with(".srm")) {
      removedFile = line;
    }
  }
  ASSERT_FALSE(changedFile.empty());
  ASSERT_FALSE(removedFile.empty());
  fs::remove(removedFile);
  {
    std::ofstream out(changedFile, std::ios::binary | std::ios::app);
    const std::string added = "\r\nevent ue_added;beep(1)\r\nend event\r\n";
    for (char c : added) out << c << '\0';  // UTF-16LE
  }
  result = compare();
  EXPECT_EQ(result.exitCode, 6) << result.err;
  const std::string changedName = fs::path(changedFile).stem().string();
  const std::string removedName = fs::path(removedFile).stem().string();
  EXPECT_NE(result.out.find("< " + removedName + "\n"), std::string::npos) << result.out;
  // Appended after the window's last control, the event is that control's.
  EXPECT_NE(result.out.find("~ " + changedName + "\n  > event "), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("ue_added\n    @@ -0,0 +1,2 @@\n    +event ue_added;beep(1)\n"), std::string::npos)
      << result.out;

  const ProcessResult usage = runTool("tavimor-cli", withLibraries({"compare", "--left"}, pbls));
  EXPECT_EQ(usage.exitCode, 2);
  EXPECT_NE(usage.err.find("--left and --right are both needed"), std::string::npos) << usage.err;
}

TEST_F(ExportAllCommandTest, InventoriesListEveryObjectAsTabFieldsOrCsv) {
  const ProcessResult tabs = runTool("tavimor-cli", withLibraries({"list-objects"}, pbls));
  ASSERT_EQ(tabs.exitCode, 0) << tabs.err;
  const ProcessResult csv = runTool("tavimor-cli", withLibraries({"list-objects"}, pbls, {"--csv"}));
  ASSERT_EQ(csv.exitCode, 0) << csv.err;
  const std::vector<std::string> rows = outputLines(tabs.out);
  const std::vector<std::string> csvRows = outputLines(csv.out);
  ASSERT_FALSE(rows.empty());
  ASSERT_EQ(csvRows.size(), rows.size() + 1) << "the header row comes first";
  EXPECT_EQ(csvRows[0], "name,type,library,ancestor,depth,comment,modified,source size,scripts,script lines\r");
  EXPECT_NE(csv.out.find("\r\n"), std::string::npos) << "CSV rows end in CR LF";
  for (const char* command : {"list-scripts", "list-externals", "list-controls"}) {
    const ProcessResult result = runTool("tavimor-cli", withLibraries({command}, pbls));
    EXPECT_EQ(result.exitCode, 0) << command << ": " << result.err;
  }
  const ProcessResult usage = runTool("tavimor-cli", withLibraries({"list-objects"}, pbls, {"--tsv"}));
  EXPECT_EQ(usage.exitCode, 2);
}

}  // namespace
}  // namespace tavimor::testing
