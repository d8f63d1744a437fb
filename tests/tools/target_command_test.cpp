// tavimor-cli load --target over the long-name fixture's target and workspace: every class
// whole and under the ancestor its source names, a workspace's targets by name, the
// ws_objects source folders of a PowerBuilder 2022 checkout, and each bad input.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "config_home.h"
#include "platform/text/names.h"
#include "run_process.h"
#include "support/long_names_fixture.h"
#include "support/orca_client.h"
#include "support/scratch_dir.h"

namespace tavimor::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::HasSubstr;
using namespace longnames;

// Each class of the printed hierarchy with the class it stands under.
std::map<std::string, std::string, NameLess> parentsIn(const std::string& out) {
  std::map<std::string, std::string, NameLess> parentOf;
  std::vector<std::string> path;
  bool hierarchy = false;
  for (const std::string& line : outputLines(out)) {
    if (line.starts_with("Objects = ")) {
      hierarchy = true;
      continue;
    }
    if (!hierarchy) continue;
    const size_t depth = line.find_first_not_of('\t');
    path.resize(std::min(depth, path.size()));
    if (depth > 0 && !path.empty()) parentOf[line.substr(depth)] = path.back();
    path.push_back(line.substr(depth));
  }
  return parentOf;
}

class TargetCommandTest : public ::testing::Test {
 protected:
  ProcessResult load(const std::string& file, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"load", "--target", file};
    args.insert(args.end(), extra.begin(), extra.end());
    return runTool("tavimor-cli", args);
  }

  ScratchDir dir;
  ScopedConfigHome configHome{dir.file("config")};
};

TEST_F(TargetCommandTest, ATargetLoadsEveryClassWholeUnderTheAncestorItsSourceNames) {
  ProcessResult run = load(kTarget);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const auto parentOf = parentsIn(run.out);

  OrcaClient orca;
  ASSERT_TRUE(orca.ready()) << orca.error();
  const std::regex globalType("global type (\\w+) from (\\w+)");
  int classes = 0;
  for (const std::string& library : {kApplicationLibrary, kBaseLibrary}) {
    std::vector<ListedEntry> entries;
    ASSERT_EQ(orca.list(library, entries), PBORCA_OK) << library;
    for (const ListedEntry& entry : entries) {
      if (entry.type != PBORCA_USEROBJECT && entry.type != PBORCA_WINDOW) continue;
      std::string text;
      ASSERT_EQ(orca.exportText(library, entry.name, entry.type, text), PBORCA_OK) << entry.name;
      std::smatch m;
      ASSERT_TRUE(std::regex_search(text, m, globalType)) << entry.name;
      ASSERT_EQ(m[1].str(), entry.name);
      auto parent = parentOf.find(entry.name);
      ASSERT_NE(parent, parentOf.end()) << entry.name << " is not in the hierarchy:\n" << run.out;
      EXPECT_EQ(parent->second, m[2].str()) << entry.name;
      ++classes;
    }
  }
  EXPECT_EQ(classes, 5);
  EXPECT_EQ(parentOf.at(kRegionalEditor), kEditor);
  EXPECT_EQ(parentOf.at(kWorkplans), kWorkplan);
}

TEST_F(TargetCommandTest, AWorkspaceLoadsItsDefaultTargetOrTheOneNamed) {
  for (const std::vector<std::string>& extra :
       {std::vector<std::string>{}, {"--app", "LONGNAMES"}, {"--app", "longnames", "--select", kWorkplans}}) {
    ProcessResult run = load(kWorkspace, extra);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_THAT(outputLines(run.out), Contains("\t\t" + kRegionalEditor));
  }
  ProcessResult run = load(kWorkspace, {"--app", "payroll"});
  EXPECT_EQ(run.exitCode, 1) << run.out;
  EXPECT_THAT(run.out, HasSubstr("Workspace File Error: The workspace file \"" + kWorkspace +
                                 "\" has no target named \"payroll\"."));
  EXPECT_EQ(load(kTarget, {"--app", "payroll"}).exitCode, 1);
}

TEST_F(TargetCommandTest, ACheckoutWithoutLibrariesReadsTheSourceFoldersOfWsObjects) {
  // PowerBuilder 2022 under source control: the target and workspace, and each library as
  // ws_objects/<path>.src, a folder of exported sources.
  const std::string sources = std::string(TAVIMOR_SOURCE_DIR) + "/tests/fixtures/longnames";
  fs::create_directories(dir.file("ws/ws_objects/shared"));
  fs::copy(sources + "/src/longnames", dir.file("ws/ws_objects/longnames.pbl.src"));
  fs::copy(sources + "/src/longnames_base", dir.file("ws/ws_objects/shared/longnames_base.pbl.src"));
  fs::copy_file(kTarget, dir.file("ws/longnames.pbt"));
  fs::copy_file(kWorkspace, dir.file("ws/longnames.pbw"));

  for (const std::string& file : {dir.file("ws/longnames.pbw"), dir.file("ws/longnames.pbt")}) {
    ProcessResult run = load(file);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_THAT(outputLines(run.out), Contains("Objects = 9")) << run.out;
    EXPECT_THAT(outputLines(run.out), Contains("\t\t" + kRegionalEditor));
  }
}

TEST_F(TargetCommandTest, BadInputIsReportedAndNothingLoads) {
  fs::create_directories(dir.file("t"));
  fs::copy_file(kApplicationLibrary, dir.file("t/longnames.pbl"));
  struct Case {
    const char* what;
    std::string file;
    std::string text;  // the file's contents; none for a missing file
    int exitCode;
    std::string message;
  } cases[] = {
      {"missing file", dir.file("t/gone.pbt"), "", 1,
       "Target File Error: The target file \"" + dir.file("t/gone.pbt") + "\" was not found."},
      {"no LibList", dir.file("t/a.pbt"), "appname \"a\";\r\n", 1, "has no library list (LibList)."},
      {"no targets", dir.file("t/a.pbw"), "@begin Targets\r\n@end;\r\n", 1, "lists no targets."},
      {"not text", dir.file("t/b.pbt"), std::string("\0\0\0\0", 4), 1, "is not a text file"},
      {"a missing library", dir.file("t/c.pbt"), "appname \"longnames\";\r\nLibList \"longnames.pbl;gone.pbl\";\r\n", 3,
       "Library Missing: The PBL named \"" + dir.file("t/gone.pbl") +
           "\" was not found. Perhaps the file has been moved or deleted."},
      {"an application not in its library", dir.file("t/d.pbt"), "appname \"other\";\r\nLibList \"longnames.pbl\";\r\n",
       3,
       "Application Missing: The Application named \"other\" within the PBL named \"" + dir.file("t/longnames.pbl") +
           "\" was not found. Perhaps the application has been deleted."},
  };
  for (const Case& c : cases) {
    if (!c.text.empty()) dir.write(fs::path(c.file).lexically_relative(dir.path()).string(), c.text);
    ProcessResult run = load(c.file);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what << "\n" << run.out << run.err;
    EXPECT_THAT(run.out, HasSubstr(c.message)) << c.what;
    EXPECT_THAT(run.out, ::testing::Not(HasSubstr("PB.INI"))) << c.what;  // no step of PB.INI's
    EXPECT_THAT(run.out, ::testing::Not(HasSubstr("Objects = "))) << c.what;
  }
  // --target goes with --app only.
  EXPECT_NE(runTool("tavimor-cli", {"load", "--target", kTarget, "--applib", kApplicationLibrary}).exitCode, 0);
  EXPECT_NE(runTool("tavimor-cli", {"load", "--target", kTarget, "--pbini", dir.file("PB.INI")}).exitCode, 0);
}

}  // namespace
}  // namespace tavimor::testing
