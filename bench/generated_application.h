#pragma once
// A generated PowerBuilder application for the benchmarks: libraries of windows (in chains
// of ten, each inheriting from the one before), menus, user objects, functions and
// structures with scripts of common size, optionally with the compiled entries a real
// library keeps beside the sources and the tree of exported source files the libraries
// would export to, and a headless host that loads it the way the browser does.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_host.h"

namespace tavimor {
class TController;
}

namespace tavimor::bench {

// The application entry's name.
inline constexpr const char* kGeneratedAppName = "bench";

// What to generate.
struct GeneratedShape {
  int libraries = 50;
  int entries = 5000;           // in all, spread evenly over the libraries
  int scriptLines = 40;         // lines of each event and function script
  bool unicode = false;         // PowerBuilder 10 and later libraries (UTF-16 text)
  size_t compiledBytes = 0;     // the compiled entry kept beside each class's source; 0: none
  bool exportedSource = false;  // also writes the exported source tree (see below)
  int dataWindows = 0;          // DataWindow objects beside the entries, spread evenly over the libraries
};

// The exported source of generated DataWindow `n`: a grid of a PBSELECT over two joined
// tables with ten columns, their header texts, two computed fields and a line, about 8 KB,
// as PowerBuilder 9 writes one.
std::string generatedDataWindowSource(int n);

// An application as large as the large real ones: 1850 classes in 105 Unicode libraries of
// about 95 MB in all, compiled entries included, with its exported source.
GeneratedShape largeApplicationShape();

struct GeneratedApplication {
  std::vector<std::string> libraries;  // lib0.pbl, lib1.pbl, ... in the directory
  // With exportedSource: source/lib0, source/lib1, ... in the directory, each a folder of
  // the files PowerBuilder exports (UTF-8, "$PBExportHeader$" line first); a folder reads
  // as a library too.
  std::vector<std::string> sourceFolders;
  size_t sourceBytes = 0;   // UTF-8 bytes of every entry's source text
  size_t libraryBytes = 0;  // bytes of the library files
};

// Writes the application of `shape` into `directory` (which must exist); the first entry of
// the first library is the application. False (the reason on stderr) when a file cannot be
// written.
bool writeGeneratedApplication(const std::string& directory, const GeneratedShape& shape,
                               GeneratedApplication& application);
// `libraryCount` ANSI libraries of `entriesPerLibrary` entries each, 40-line scripts.
bool writeGeneratedApplication(const std::string& directory, int libraryCount, int entriesPerLibrary,
                               GeneratedApplication& application);

// The library list of the generated application: its application library, then the search path.
std::vector<std::string> applicationLibraryList(const GeneratedApplication& application);
// The same over the exported source folders.
std::vector<std::string> sourceFolderLibraryList(const GeneratedApplication& application);

// A new temporary directory, or "" when none can be made.
std::string makeTemporaryDirectory();

// The directory a benchmark generates into: `given` (made when missing), else a new
// temporary one, which `temporary` then says; "" (the reason on stderr) when none can be made.
std::string benchDirectory(const std::string& given, bool& temporary);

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

// Loads the generated application into `controller`, whose host is `host`, as the browser
// does without windows: the load's time in seconds, negative when the library access could
// not be bound, the load did not fill the Classes pane or it raised a message box.
double timeGeneratedLoad(TController& controller, const HeadlessBenchHost& host,
                         const GeneratedApplication& application);

}  // namespace tavimor::bench
