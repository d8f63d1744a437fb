// tavimor-cli load --pane object-info|duplicates|library-list run as a process: the window's
// caption with its count first, its lines after, dates in ISO form, and nothing else on
// standard output.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "run_process.h"
#include "support/entry_sources.h"
#include "support/orca_corpus.h"
#include "support/pbl_fixture.h"

namespace tavimor::testing {
namespace {

// 2026-12-24 14:05:00 UTC.
constexpr uint32_t kModified = 1798121100;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Sets an environment variable for the test's child processes and puts it back afterwards.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    had_ = getenv(name) != nullptr;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

class InfoWindowsCli : public ::testing::Test {
 protected:
  // demo and w_base in the first library; w_main (from w_base) and w_base again in the second.
  InfoWindowsCli() {
    first = writeFixture(dir, "first.pbl",
                         {sourceEntry("demo.sra", applicationSource("demo")),
                          sourceEntry("w_base.srw", classSource("w_base", "window"), "Base window", kModified)},
                         ansiLibrary());
    second = writeFixture(dir, "second.pbl",
                          {sourceEntry("w_main.srw", classSource("w_main", "w_base"), "", kModified),
                           sourceEntry("w_base.srw", classSource("w_base", "window"))},
                          ansiLibrary());
    writePbIni("demo", first, first + ";" + second);
  }

  void writePbIni(const std::string& application, const std::string& library, const std::string& list) {
    dir.write("PB.INI", "[Application]\r\nAppName=" + application + "\r\nAppLib=" + library + "\r\n$" + library + "(" +
                            application + ")=" + list + "\r\n");
  }

  ProcessResult pane(const std::string& name, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"load",     "--pbini", dir.file("PB.INI"), "--app", "demo",
                                     "--applib", first,     "--pane",           name};
    args.insert(args.end(), extra.begin(), extra.end());
    return runTool("tavimor-cli", args);
  }

  ScratchDir dir;
  std::string first, second;
  ScopedEnvironment configHome{"XDG_CONFIG_HOME", dir.file("config")};
  ScopedEnvironment timeZone{"TZ", "UTC"};
};

TEST_F(InfoWindowsCli, ObjectInformationPrintsTheSelectedClassWithAnIsoDate) {
  ProcessResult run = pane("object-info", {"--select", "w_main"});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  std::vector<std::string> lines = linesOf(run.out);
  ASSERT_EQ(lines.size(), 14u) << run.out;
  // The sizes are the library's; the rest is fixed.
  EXPECT_TRUE(lines[5].starts_with("EntrySize: ") && lines[6].starts_with("SourceSize: ")) << run.out;
  lines.erase(lines.begin() + 5, lines.begin() + 7);
  EXPECT_EQ(lines, (std::vector<std::string>{"Object Information", "Object: w_main", "Type: window", "PBL: " + second,
                                             "Modified: 2026-12-24 14:05:00", "Comment: ", " ", " ",
                                             "Object Hierarchy:", "  window", "    w_base", "      w_main"}));
  // The load's status texts went to standard error.
  EXPECT_NE(run.err.find("Objects = 4 (Dups)"), std::string::npos) << run.err;
}

TEST_F(InfoWindowsCli, WithoutAClassObjectInformationIsItsCaptionAlone) {
  for (std::vector<std::string> extra : {std::vector<std::string>{}, {"--select", "globals"}}) {
    ProcessResult run = pane("object-info", extra);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out, "Object Information\n");
  }
  ProcessResult missing = pane("object-info", {"--select", "w_gone"});
  EXPECT_EQ(missing.exitCode, 4);
  EXPECT_NE(missing.err.find("no entry w_gone"), std::string::npos) << missing.err;
}

TEST_F(InfoWindowsCli, TheListsPrintTheirCountedCaptionAndLines) {
  ProcessResult libraries = pane("library-list");
  ASSERT_EQ(libraries.exitCode, 0) << libraries.out << libraries.err;
  EXPECT_EQ(linesOf(libraries.out), (std::vector<std::string>{"Library List : 2 PBLs", first, second}));

  ProcessResult duplicates = pane("duplicates");
  ASSERT_EQ(duplicates.exitCode, 0) << duplicates.out << duplicates.err;
  EXPECT_EQ(linesOf(duplicates.out),
            (std::vector<std::string>{"Duplicate Objects List : 1 Duplicate", "w_base in " + second}));

  writePbIni("demo", first, first);
  EXPECT_EQ(linesOf(pane("library-list").out), (std::vector<std::string>{"Library List : 1 PBL", first}));
}

TEST_F(InfoWindowsCli, AnUnknownPaneIsAUsageError) {
  ProcessResult run = pane("object-information");
  EXPECT_NE(run.exitCode, 0);
  EXPECT_TRUE(run.out.empty()) << run.out;
  EXPECT_NE(run.err.find("usage: "), std::string::npos) << run.err;
}

// The real application: a menu three levels below the built-in class.
TEST_F(InfoWindowsCli, TheCorpusApplicationShowsItsLibrariesAndAMenusChain) {
  const std::string corpus = std::string(TAVIMOR_CORPUS_DIR) + "/openpay";
  if (!std::filesystem::is_directory(corpus)) GTEST_SKIP() << "corpus not found at " << corpus;
  std::string list;
  for (const std::string& name : openpayLibraries()) list += (list.empty() ? "" : ";") + corpus + "/" + name;
  const std::string app = corpus + "/openpay.pbl";
  writePbIni("openpay", app, list);
  auto run = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = {"load",     "--pbini", dir.file("PB.INI"), "--app", "openpay",
                                     "--applib", app,       "--code-page",      "1253"};
    args.insert(args.end(), extra.begin(), extra.end());
    return runTool("tavimor-cli", args);
  };

  ProcessResult libraries = run({"--pane", "library-list"});
  ASSERT_EQ(libraries.exitCode, 0) << libraries.err;
  const std::vector<std::string> libraryLines = linesOf(libraries.out);
  ASSERT_EQ(libraryLines.size(), openpayLibraries().size() + 1);
  EXPECT_EQ(libraryLines[0], "Library List : 15 PBLs");
  EXPECT_EQ(libraryLines[1], app);

  ProcessResult info = run({"--pane", "object-info", "--select", "m_misth_final_list"});
  ASSERT_EQ(info.exitCode, 0) << info.err;
  const std::vector<std::string> lines = linesOf(info.out);
  ASSERT_EQ(lines.size(), 15u) << info.out;
  EXPECT_EQ(lines[3], "PBL: " + corpus + "/final.pbl");
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
            (std::vector<std::string>{"  menu", "    m_main", "      m_main_list", "        m_misth_final_list"}));
  EXPECT_EQ(info.err.find("Error"), std::string::npos) << info.err;
}

}  // namespace
}  // namespace tavimor::testing
