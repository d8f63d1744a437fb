#pragma once
// A generated PowerBuilder application for the benchmarks: libraries of windows (in chains
// of ten, each inheriting from the one before), menus, user objects, functions and
// structures with scripts of common size, and a headless host that loads it the way the
// browser does.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_host.h"

namespace tavimor::bench {

// The application entry's name.
inline constexpr const char* kGeneratedAppName = "bench";

struct GeneratedApplication {
  std::vector<std::string> libraries;  // lib0.pbl, lib1.pbl, ... in the directory
  size_t sourceBytes = 0;
};

// Writes `libraryCount` libraries of `entriesPerLibrary` entries each into `directory`
// (which must exist); the first entry of the first library is the application. False (the
// reason on stderr) when a library cannot be written.
bool writeGeneratedApplication(const std::string& directory, int libraryCount, int entriesPerLibrary,
                               GeneratedApplication& application);

// The library list of the generated application: its application library, then the search path.
std::vector<std::string> applicationLibraryList(const GeneratedApplication& application);

// A new temporary directory, or "" when none can be made.
std::string makeTemporaryDirectory();

// A host without windows that loads the generated application: message boxes go to stderr
// and are counted, the Classes pane only records that it was opened and filled.
class HeadlessBenchHost : public BenchHost {
 public:
  void fillClassTree(const std::string& text) override { treeBytes = paneOpen ? text.size() : 0; }
  void setStatusCell(int cell, const std::string& text) override {
    if (cell == 0) lastStatus = text;
  }
  size_t treeBytes = 0;
  std::string lastStatus;
};

}  // namespace tavimor::bench
