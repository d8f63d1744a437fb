// tavimor-cli load run as a process over a PB.INI in a temporary directory: what it prints,
// its exit codes, the settings file it uses, and the real application of the corpus.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/kind_table.h"
#include "platform/profile_file.h"
#include "platform/text/names.h"
#include "run_process.h"
#include "support/entry_sources.h"
#include "support/orca_client.h"
#include "support/orca_corpus.h"
#include "support/pbl_fixture.h"

namespace tavimor::testing {
namespace {

const std::string kCorpus = std::string(TAVIMOR_CORPUS_DIR) + "/openpay";

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines after the object count: the class hierarchy.
std::vector<std::string> hierarchyLines(const std::vector<std::string>& lines) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].starts_with("Objects = ")) return {lines.begin() + static_cast<long>(i) + 1, lines.end()};
  return {};
}

class LoadCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The child finds the browser's settings file below XDG_CONFIG_HOME.
    const char* old = getenv("XDG_CONFIG_HOME");
    if (old) oldConfigHome_ = old;
    hadConfigHome_ = old != nullptr;
    setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
  }
  void TearDown() override {
    if (hadConfigHome_)
      setenv("XDG_CONFIG_HOME", oldConfigHome_.c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }

  std::string settingsPath() const { return dir.file("config/tavimor/tavimor.ini"); }

  // A PB.INI listing `application` in `library` with that library list.
  std::string writePbIni(const std::string& application, const std::string& library,
                         const std::vector<std::string>& list) {
    std::string joined;
    for (const std::string& l : list) joined += (joined.empty() ? "" : ";") + l;
    return dir.write("PB.INI", "[Application]\r\nAppName=" + application + "\r\nAppLib=" + library + "\r\n$" + library +
                                   "(" + application + ")=" + joined + "\r\n");
  }

  ProcessResult load(const std::string& application, const std::string& library, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"load", "--pbini", dir.file("PB.INI"), "--app", application, "--applib", library};
    args.insert(args.end(), extra.begin(), extra.end());
    return runTool("tavimor-cli", args);
  }

  // demo and w_base in the first library, w_main (from w_base) in the second.
  void writeDemo() {
    first = writeFixture(dir, "first.pbl",
                         {sourceEntry("demo.sra", applicationSource("demo")),
                          sourceEntry("w_base.srw", classSource("w_base", "window"))},
                         ansiLibrary());
    second =
        writeFixture(dir, "second.pbl", {sourceEntry("w_main.srw", classSource("w_main", "w_base"))}, ansiLibrary());
  }

  ScratchDir dir;
  std::string first, second;

 private:
  std::string oldConfigHome_;
  bool hadConfigHome_ = false;
};

TEST_F(LoadCommandTest, PrintsTheStatusTextsThenTheHierarchyAndWritesNoSettings) {
  writeDemo();
  writePbIni("demo", first, {first, second});
  ProcessResult run = load("demo", first);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

  const std::vector<std::string> lines = linesOf(run.out);
  std::vector<std::string> fromProgress;
  for (const std::string& line : lines)
    if (line.starts_with("Exporting... ") || !fromProgress.empty()) fromProgress.push_back(line);
  EXPECT_EQ(fromProgress, (std::vector<std::string>{"Exporting... 33%", "Exporting... 66%", "Exporting... 100%",
                                                    "Objects = 4", "application", "\tdemo", "globals", "\tglobals",
                                                    "window", "\tw_base", "\t\tw_main"}));
  // The browser remembers the application it opened; the tool leaves the file alone.
  EXPECT_FALSE(std::filesystem::exists(settingsPath()));
  std::filesystem::create_directories(dir.file("config/tavimor"));
  const std::string settings = "[StartUp]\r\nAppName=other\r\n";
  dir.write("config/tavimor/tavimor.ini", settings);
  ASSERT_EQ(load("demo", first).exitCode, 0);
  EXPECT_EQ(ScratchDir::read(settingsPath()), settings);
}

TEST_F(LoadCommandTest, AClassNameWithLineEndsTabsOrEscapesStaysOnItsLine) {
  const std::string odd = "w_a\nb\tc\x1b[2J";
  first = writeFixture(
      dir, "first.pbl",
      {sourceEntry("demo.sra", applicationSource("demo")), sourceEntry(odd + ".srw", classSource("w_odd", "window"))},
      ansiLibrary());
  writePbIni("demo", first, {first});
  ProcessResult run = load("demo", first, {"--select", odd});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const std::vector<std::string> hierarchy = hierarchyLines(linesOf(run.out));
  ASSERT_GE(hierarchy.size(), 6u) << run.out;
  EXPECT_EQ(std::vector<std::string>(hierarchy.begin(), hierarchy.begin() + 6),
            (std::vector<std::string>{"application", "\tdemo", "globals", "\tglobals", "window", "\tw_a b c\\x1b[2J"}));
  EXPECT_NE(run.out.find("\nclass w_a b c\\x1b[2J\n"), std::string::npos) << run.out;
}

TEST_F(LoadCommandTest, ParseUpFrontStillPrintsTheSameHierarchy) {
  writeDemo();
  writePbIni("demo", first, {first, second});
  ProcessResult run = load("demo", first, {"--parse-up-front"});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(hierarchyLines(linesOf(run.out)).size(), 7u) << run.out;
}

TEST_F(LoadCommandTest, SkipDamagedLeavesOutAnEntryThatCannotBeRead) {
  std::string padding;
  while (padding.size() < 1200) padding += "// padding line of the script\r\n";
  PblImage image = buildFixture({sourceEntry("demo.sra", applicationSource("demo")),
                                 sourceEntry("w_bad.srw", classSource("w_bad", "window", "ii_x", padding))},
                                ansiLibrary());
  image.bytes[image.dataOffsets[1] + 512] = 'X';  // the second data block of w_bad
  first = dir.write("first.pbl", image.bytes);
  writePbIni("demo", first, {first});

  ProcessResult failed = load("demo", first);
  EXPECT_EQ(failed.exitCode, 1) << failed.out << failed.err;
  ProcessResult skipped = load("demo", first, {"--skip-damaged"});
  ASSERT_EQ(skipped.exitCode, 0) << skipped.out << skipped.err;
  // The box comes at the end of the load, before the hierarchy is printed.
  EXPECT_EQ(hierarchyLines(linesOf(skipped.out)),
            (std::vector<std::string>{"Damaged Entries: These entries could not be read and were left out: w_bad in " +
                                          first + " (ORCA result -4)",
                                      "application", "\tdemo", "globals", "\tglobals"}));
}

TEST_F(LoadCommandTest, LibrariesAloneOpenTheFirstApplicationEntryFound) {
  writeDemo();
  ProcessResult run = runTool("tavimor-cli", {"load", "--libraries", second, first, "--", "--no-settings"});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(hierarchyLines(linesOf(run.out)).size(), 7u) << run.out;

  // A class library alone opens as a stand-in application named after it.
  ProcessResult standIn = runTool("tavimor-cli", {"load", "--libraries", second, "--", "--no-settings"});
  EXPECT_EQ(standIn.exitCode, 0) << standIn.out << standIn.err;
  EXPECT_NE(standIn.out.find("Objects = 2 (no application object: stand-in application second)\n"), std::string::npos)
      << standIn.out;
  EXPECT_NE(standIn.out.find("\nw_base\n\tw_main\n"), std::string::npos) << standIn.out;
  EXPECT_EQ(runTool("tavimor-cli", {"load", "--libraries", "--"}).exitCode, 2);
}

TEST_F(LoadCommandTest, ClassesOfLaterBuiltInOrUnknownAncestorsAreAllInTheTree) {
  // One class per built-in class of PowerBuilder 7 to 2025, and one whose ancestor comes from
  // a library that is not on the list.
  std::vector<PblWriterEntry> entries = {sourceEntry("demo.sra", applicationSource("demo")),
                                         sourceEntry("u_elsewhere.sru", classSource("u_elsewhere", "u_not_listed"))};
  // Each ancestor is a root of its own, in name order, with its one class under it.
  std::vector<std::pair<std::string, std::string>> roots = {{"u_not_listed", "u_elsewhere"}};
  for (const LaterBuiltInClass& later : laterBuiltInClasses()) {
    const std::string keyword(later.keyword);
    entries.push_back(sourceEntry("c_" + keyword + ".sru", classSource("c_" + keyword, keyword)));
    roots.emplace_back(keyword, "c_" + keyword);
  }
  roots.insert(roots.end(), {{"application", "demo"}, {"globals", "globals"}});
  std::sort(roots.begin(), roots.end(),
            [](const auto& a, const auto& b) { return compareNames(a.first, b.first) < 0; });
  std::vector<std::string> expected;
  for (const auto& [root, member] : roots) expected.insert(expected.end(), {root, "\t" + member});
  first = writeFixture(dir, "later.pbl", entries, ansiLibrary());

  ProcessResult run = runTool("tavimor-cli", {"load", "--libraries", first, "--", "--no-settings"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(hierarchyLines(linesOf(run.out)), expected);

  // Selecting one of them shows that class, not globals.
  ProcessResult info = runTool("tavimor-cli", {"load", "--libraries", first, "--", "--no-settings", "--select",
                                               "c_monthcalendar", "--pane", "object-info"});
  ASSERT_EQ(info.exitCode, 0) << info.err;
  EXPECT_NE(info.out.find("c_monthcalendar"), std::string::npos) << info.out;
}

TEST_F(LoadCommandTest, MaxObjectSizeOverridesTheSettingForTheRun) {
  writeDemo();
  writePbIni("demo", first, {first, second});
  ProcessResult small = load("demo", first, {"--max-object-size", "20"});
  EXPECT_EQ(small.exitCode, 1) << small.out << small.err;
  EXPECT_NE(small.out.find("The return code from Library Export was: -10."), std::string::npos) << small.out;
  EXPECT_EQ(load("demo", first, {"--max-object-size", "300000"}).exitCode, 0);
  for (const char* bad : {"0", "-5", "big", "99999999999"})
    EXPECT_EQ(load("demo", first, {"--max-object-size", bad}).exitCode, 2) << bad;
}

// Without a settings file the tool keeps the settings' defaults, MaxObjectSize 250000 among
// them: an entry of 260000 bytes is too large for it, and nothing is written.
TEST_F(LoadCommandTest, WithoutASettingsFileTheDefaultsHoldMaxObjectSizeIncluded) {
  writeDemo();
  const std::string bigScript = "\r\n//" + std::string(260000, 'x') + "\r\n";
  second = writeFixture(dir, "second.pbl", {sourceEntry("w_main.srw", classSource("w_main", "w_base") + bigScript)},
                        ansiLibrary());
  writePbIni("demo", first, {first, second});
  ProcessResult run = load("demo", first);
  EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
  EXPECT_NE(run.out.find("The return code from Library Export was: -10."), std::string::npos) << run.out;
  EXPECT_FALSE(std::filesystem::exists(settingsPath()));
  EXPECT_EQ(load("demo", first, {"--max-object-size", "16777216"}).exitCode, 0);
}

// Each way back to application selection exits 3, after the question answered by default.
TEST_F(LoadCommandTest, GoingBackToApplicationSelectionExitsThree) {
  writeDemo();
  struct Case {
    const char* what;
    std::string application;
    std::vector<std::string> list;
    const char* expectedCaption;
  };
  const Case cases[] = {
      {"application entry missing", "other", {first, second}, "PB.INI Cleanup Confirmation: "},
      {"library missing", "demo", {first, dir.file("gone.pbl")}, "PB.INI Cleanup Confirmation: "},
      {"empty library list: nothing to read, no question", "demo", {}, ""},
  };
  for (const Case& c : cases) {
    const std::string pbIni = writePbIni(c.application, first, c.list);
    const std::string before = ScratchDir::read(pbIni);
    ProcessResult run = load(c.application, first);
    EXPECT_EQ(run.exitCode, 3) << c.what << "\n" << run.out << run.err;
    EXPECT_NE(run.out.find(c.expectedCaption), std::string::npos) << c.what << "\n" << run.out;
    EXPECT_EQ(ScratchDir::read(pbIni), before) << c.what;  // the default answer keeps PB.INI
    EXPECT_TRUE(hierarchyLines(linesOf(run.out)).empty()) << c.what;
  }
}

TEST_F(LoadCommandTest, TheCodePageSettingHoldsUnlessTheOptionOverridesIt) {
  first = writeFixture(dir, "first.pbl",
                       {sourceEntry("demo.sra", applicationSource("demo")),
                        sourceEntry("w_\u03b1.srw", classSource("w_\u03b1", "window"))},
                       ansiLibrary(1253));
  writePbIni("demo", first, {first});
  std::filesystem::create_directories(dir.file("config/tavimor"));
  dir.write("config/tavimor/tavimor.ini", "[StartUp]\r\nCodePage=1253\r\n");
  ProcessResult run = load("demo", first);
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(hierarchyLines(linesOf(run.out)).back(), "\tw_\u03b1");
  run = load("demo", first, {"--code-page", "1252"});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(hierarchyLines(linesOf(run.out)).back(), "\tw_\u00e1");  // byte 0xE1 read as Western
}

TEST_F(LoadCommandTest, AMissingArgumentIsAUsageErrorAndOtherFailuresExitOne) {
  writeDemo();
  writePbIni("demo", first, {first, second});
  ProcessResult usage = runTool("tavimor-cli", {"load", "--pbini", dir.file("PB.INI"), "--app", "demo"});
  EXPECT_EQ(usage.exitCode, 2);
  EXPECT_NE(usage.err.find("usage: tavimor-cli load"), std::string::npos) << usage.err;

  // The browser's settings name an ORCA library that does not exist.
  std::filesystem::create_directories(dir.file("config/tavimor"));
  dir.write("config/tavimor/tavimor.ini", "[StartUp]\r\nOrcaName=NOSUCH.DLL\r\n");
  ProcessResult run = load("demo", first);
  EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
  EXPECT_NE(run.out.find("Configuration Problem: "), std::string::npos) << run.out;
}

// The real application: every window, menu and user object stands under the ancestor its
// own source names.
TEST_F(LoadCommandTest, LoadsTheCorpusApplicationWithEveryClassUnderItsAncestor) {
  if (!std::filesystem::is_directory(kCorpus)) GTEST_SKIP() << "corpus not found at " << kCorpus;
  std::vector<std::string> libraries;
  for (const std::string& name : testing::openpayLibraries()) libraries.push_back(kCorpus + "/" + name);
  writePbIni("openpay", libraries[0], libraries);
  ProcessResult run = load("openpay", libraries[0], {"--code-page", "1253"});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  const std::vector<std::string> lines = linesOf(run.out);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Objects = 288"), lines.end()) << run.out;
  for (const std::string& line : lines)
    EXPECT_EQ(line.find(": "), std::string::npos) << "unexpected message box: " << line;

  // Each class line's parent: the nearest line above it with one TAB less.
  std::map<std::string, std::string, NameLess> parentOf;
  std::vector<std::string> path;
  for (const std::string& line : hierarchyLines(lines)) {
    const size_t depth = line.find_first_not_of('\t');
    ASSERT_NE(depth, std::string::npos);
    ASSERT_LE(depth, path.size()) << line;
    path.resize(depth);
    const std::string name = line.substr(depth);
    if (depth > 0) {
      EXPECT_TRUE(parentOf.emplace(name, path.back()).second) << name << " appears twice";
    }
    path.push_back(name);
  }

  OrcaClient orca;
  ASSERT_TRUE(orca.ready()) << orca.error();
  orca.setCodePage(1253);
  const std::regex globalType("global type (\\w+) from (\\w+)");
  int checked = 0;
  for (const std::string& library : libraries) {
    std::vector<ListedEntry> entries;
    ASSERT_EQ(orca.list(library, entries), PBORCA_OK) << library;
    for (const ListedEntry& entry : entries) {
      if (entry.type != 3 && entry.type != 6 && entry.type != 7) continue;
      std::string text;
      ASSERT_EQ(orca.exportText(library, entry.name, entry.type, text), PBORCA_OK) << entry.name;
      std::smatch m;
      ASSERT_TRUE(std::regex_search(text, m, globalType)) << entry.name;
      ASSERT_TRUE(sameName(m[1].str(), entry.name)) << entry.name;
      auto parent = parentOf.find(entry.name);
      ASSERT_NE(parent, parentOf.end()) << entry.name << " is missing from the hierarchy";
      EXPECT_TRUE(sameName(parent->second, m[2].str()))
          << entry.name << " stands under " << parent->second << ", its source names " << m[2].str();
      ++checked;
    }
  }
  EXPECT_EQ(checked, 106 + 18 + 33);
}

}  // namespace
}  // namespace tavimor::testing
