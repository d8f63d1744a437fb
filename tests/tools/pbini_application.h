#pragma once
// A test of tavimor-cli load on the application "demo" of one ANSI library, listed in a
// PB.INI of the test's scratch folder, with the settings kept in that folder too.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "config_home.h"
#include "run_process.h"
#include "support/entry_sources.h"
#include "support/pbl_fixture.h"

namespace tavimor::testing {

// The text's lines without their line ends.
inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class PbIniApplicationTest : public ::testing::Test {
 protected:
  // The library of that file name with the application entry and the entries given.
  void writeApplication(const std::string& fileName, std::vector<PblWriterEntry> entries) {
    entries.insert(entries.begin(), sourceEntry("demo.sra", applicationSource("demo")));
    library_ = writeFixture(dir, fileName, entries, ansiLibrary());
    dir.write("PB.INI", "[Application]\r\nAppName=demo\r\nAppLib=" + library_ + "\r\n$" + library_ +
                            "(demo)=" + library_ + "\r\n");
  }
  ProcessResult load(const std::vector<std::string>& options) {
    std::vector<std::string> args = {"load", "--pbini", dir.file("PB.INI"), "--app", "demo", "--applib", library_};
    args.insert(args.end(), options.begin(), options.end());
    return runTool("tavimor-cli", args);
  }

  ScratchDir dir;
  std::string library_;

 private:
  ScopedConfigHome configHome_{dir.file("config")};
};

}  // namespace tavimor::testing
