// The command-line tools over the real libraries of the corpus: tavimor-cli lists and
// exports every source object, and pblpack packs the exported texts back into libraries
// that read the same.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text/code_page.h"
#include "run_process.h"
#include "support/orca_client.h"
#include "support/pbl_fixture.h"

namespace tavimor::testing {
namespace {

const std::string kCorpus = std::string(TAVIMOR_CORPUS_DIR) + "/openpay";

struct Line {
  std::string name;
  int type = 0;
  long time = 0;
  std::string comment;
};

std::vector<Line> parseList(const std::string& out) {
  std::vector<Line> lines;
  std::istringstream in(out);
  std::string row;
  while (std::getline(in, row)) {
    Line line;
    std::vector<std::string> fields;
    size_t start = 0, tab;
    while ((tab = row.find('\t', start)) != std::string::npos && fields.size() < 3) {
      fields.push_back(row.substr(start, tab - start));
      start = tab + 1;
    }
    EXPECT_EQ(fields.size(), 3u) << row;
    if (fields.size() != 3) continue;
    lines.push_back({fields[0], std::stoi(fields[1]), std::stol(fields[2]), row.substr(start)});
  }
  return lines;
}

const char* extensionOf(int type) {
  static const char* names[] = {"sra", "srd", "srf", "srm", "srq", "srs", "sru", "srw", "srp", "srj", "srx"};
  return type >= 0 && type <= 10 ? names[type] : "srz";
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

class CorpusToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(kCorpus, ec))
      if (item.path().extension() == ".pbl") libraries.push_back(item.path().string());
    std::sort(libraries.begin(), libraries.end());
    if (libraries.empty()) GTEST_SKIP() << "corpus not found at " << kCorpus;
    ASSERT_TRUE(orca.ready()) << orca.error();
    orca.setCodePage(1253);
  }
  std::vector<std::string> libraries;
  OrcaClient orca;
  ScratchDir dir;
};

TEST_F(CorpusToolsTest, CliListsAndExportsEverySourceObject) {
  std::vector<std::string> arguments{"list", "--code-page", "1253"};
  arguments.insert(arguments.end(), libraries.begin(), libraries.end());
  ProcessResult run = runTool("tavimor-cli", arguments);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<Line> lines = parseList(run.out);
  ASSERT_EQ(lines.size(), 422u);
  std::map<int, int> byType;
  for (const Line& l : lines) ++byType[l.type];
  EXPECT_EQ(byType, (std::map<int, int>{{0, 1}, {1, 134}, {2, 113}, {3, 18}, {5, 16}, {6, 33}, {7, 106}, {9, 1}}));

  size_t at = 0;
  for (const std::string& library : libraries) {
    std::vector<ListedEntry> entries;
    ASSERT_EQ(orca.list(library, entries), PBORCA_OK);
    for (const ListedEntry& e : entries) {
      ASSERT_LT(at, lines.size());
      const Line& line = lines[at++];
      EXPECT_EQ(line.name, e.name);
      EXPECT_EQ(line.type, e.type);
      EXPECT_EQ(line.time, e.created);
      ProcessResult exported =
          runTool("tavimor-cli", {"export", "--code-page", "1253", library, e.name, std::to_string(e.type)});
      ASSERT_EQ(exported.exitCode, 0) << e.name << ": " << exported.err;
      std::string text;
      ASSERT_EQ(orca.exportText(library, e.name, e.type, text), PBORCA_OK);
      EXPECT_EQ(exported.out, text) << e.name;
    }
  }
}

TEST_F(CorpusToolsTest, PblpackRoundTripGivesTheSameObjects) {
  for (const char* flavour : {"ansi", "unicode"}) {
    SCOPED_TRACE(flavour);
    for (const std::string& library : libraries) {
      std::vector<ListedEntry> entries;
      ASSERT_EQ(orca.list(library, entries), PBORCA_OK);
      // Each object as PowerBuilder exports it to a file, dated as in the library. A comment
      // line holds the comment's first line only.
      std::string folder = dir.file(std::filesystem::path(library).stem().string() + "-" + flavour);
      std::filesystem::create_directory(folder);
      std::vector<std::string> arguments{"--code-page", "1253"};
      if (std::string(flavour) == "unicode") arguments.push_back("--unicode");
      std::string packed = folder + "/packed.pbl";
      arguments.push_back(packed);
      std::map<std::string, std::string> texts;
      for (const ListedEntry& e : entries) {
        std::string fileName = e.name + "." + extensionOf(e.type);
        std::string text;
        ASSERT_EQ(orca.exportText(library, e.name, e.type, text), PBORCA_OK);
        std::string path = folder + "/" + fileName;
        std::string file = encodeCodePage(exportedFile(fileName, firstLine(e.comment), text), 1253);
        dir.write(std::filesystem::path(folder).filename().string() + "/" + fileName, file);
        struct timespec times[2] = {{e.created, 0}, {e.created, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        arguments.push_back(path);
        texts[e.name + "." + extensionOf(e.type)] = text;
      }
      ProcessResult run = runTool("pblpack", arguments);
      ASSERT_EQ(run.exitCode, 0) << run.err;

      std::vector<ListedEntry> repacked;
      ASSERT_EQ(orca.list(packed, repacked), PBORCA_OK);
      ASSERT_EQ(repacked.size(), entries.size()) << library;
      for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].name);
        EXPECT_EQ(repacked[i].name, entries[i].name);
        EXPECT_EQ(repacked[i].type, entries[i].type);
        EXPECT_EQ(repacked[i].created, entries[i].created);
        EXPECT_EQ(repacked[i].comment, firstLine(entries[i].comment));
        std::string text;
        ASSERT_EQ(orca.exportText(packed, repacked[i].name, repacked[i].type, text), PBORCA_OK);
        EXPECT_EQ(text, texts[entries[i].name + "." + extensionOf(entries[i].type)]);
      }
    }
  }
}

}  // namespace
}  // namespace tavimor::testing
