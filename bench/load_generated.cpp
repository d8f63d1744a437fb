// Loads a generated application of 5000 entries in 50 libraries the way the browser does
// (directories, exports, forward-only parses of windows, menus and user objects, full
// parses of the application, functions and structures, the class hierarchy) and prints the
// time of each phase. Run it under /usr/bin/time -v for the memory it takes.
//
//   bench_load_generated [--parse-up-front] [DIRECTORY]
//     DIRECTORY receives the generated libraries (default: a temporary directory, removed
//     at the end).

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench_host.h"
#include "browser/controller.h"
#include "browser/start_steps.h"
#include "browser/ucontrol_load.h"
#include "orca/writer/pbl_writer.h"
#include "platform/safe_file.h"

namespace {

using namespace tavimor;
using Clock = std::chrono::steady_clock;

constexpr int kLibraries = 50;
constexpr int kEntriesPerLibrary = 100;

class LoadHost : public bench::BenchHost {
 public:
  void fillClassTree(const std::string& text) override { treeBytes = paneOpen ? text.size() : 0; }
  void setStatusCell(int cell, const std::string& text) override {
    if (cell == 0) lastStatus = text;
  }
  size_t treeBytes = 0;
  std::string lastStatus;
};

// A script of about 40 lines, as PowerBuilder events commonly are.
std::string script(std::string_view what) {
  std::string s;
  for (int i = 0; i < 40; ++i)
    s += "ls_text = \"" + std::string(what) + " line " + std::to_string(i) + "\" + string(li_count)\r\n";
  return s;
}

std::string windowSource(const std::string& name, const std::string& ancestor) {
  std::string s = "forward\r\nglobal type " + name + " from " + ancestor + "\r\nend type\r\n";
  for (int c = 0; c < 4; ++c)
    s += "type cb_" + std::to_string(c) + " from commandbutton within " + name + "\r\nend type\r\n";
  s += "end forward\r\n\r\nglobal type " + name + " from " + ancestor +
       "\r\ninteger width = 2000\r\ninteger height = 1200\r\nend type\r\nglobal " + name + " " + name +
       "\r\n\r\ntype variables\r\ninteger ii_count\r\nstring is_title\r\nend variables\r\n\r\n";
  s += "forward prototypes\r\npublic function integer of_refresh ()\r\nend prototypes\r\n\r\n";
  s += "public function integer of_refresh ();integer li_count\r\nstring ls_text\r\n" + script("refresh") +
       "return 1\r\nend function\r\n\r\n";
  s += "event open;integer li_count\r\nstring ls_text\r\n" + script("open") + "end event\r\n\r\n";
  for (int c = 0; c < 4; ++c) {
    const std::string control = "cb_" + std::to_string(c);
    s += "type " + control + " from commandbutton within " + name + "\r\ninteger x = " + std::to_string(100 * c) +
         "\r\nstring text = \"Button\"\r\nend type\r\n\r\n";
    s += "event clicked;integer li_count\r\nstring ls_text\r\n" + script(control) + "end event\r\n\r\n";
  }
  return s;
}

std::string functionSource(const std::string& name) {
  return "global type " + name +
         " from function_object\r\nend type\r\n\r\nforward prototypes\r\nglobal function integer " + name +
         " (integer ai_value, string as_text)\r\nend prototypes\r\n\r\nglobal function integer " + name +
         " (integer ai_value, string as_text);integer li_count\r\nstring ls_text\r\n" + script(name) +
         "return ai_value\r\nend function\r\n";
}

std::string structureSource(const std::string& name) {
  return "global type " + name +
         " from structure\r\n\tinteger\t\tid\r\n\tstring\t\tname\r\n\tdecimal\t\tamount\r\nend type\r\n";
}

std::string applicationSource(const std::string& name) {
  return "forward\r\nglobal type " + name + " from application\r\nend type\r\nglobal transaction sqlca\r\n" +
         "global error error\r\nglobal message message\r\nend forward\r\n\r\nglobal variables\r\nstring gs_user\r\n" +
         "end variables\r\n\r\nglobal type " + name + " from application\r\nend type\r\nglobal " + name + " " + name +
         "\r\n\r\non " + name + ".create\r\nsqlca = create transaction\r\nend on\r\n";
}

// Generates the entries in order: position 0 is the application; then functions,
// structures, menus, user objects and windows. Windows come in chains of ten, each
// inheriting from the window generated before it.
class Generator {
 public:
  orca::PblWriterEntry next() {
    const int n = position_++;
    char name[16];
    orca::PblWriterEntry entry;
    if (n == 0) {
      entry.name = "bench.sra";
      entry.text = applicationSource("bench");
    } else if (n % 5 == 1) {
      std::snprintf(name, sizeof name, "f_%04d", n);
      entry.name = std::string(name) + ".srf";
      entry.text = functionSource(name);
    } else if (n % 25 == 2) {
      std::snprintf(name, sizeof name, "s_%04d", n);
      entry.name = std::string(name) + ".srs";
      entry.text = structureSource(name);
    } else if (n % 10 == 3) {
      std::snprintf(name, sizeof name, "m_%04d", n);
      entry.name = std::string(name) + ".srm";
      entry.text = windowSource(name, "menu");
    } else if (n % 10 == 4) {
      std::snprintf(name, sizeof name, "u_%04d", n);
      entry.name = std::string(name) + ".sru";
      entry.text = windowSource(name, "userobject");
    } else {
      std::snprintf(name, sizeof name, "w_%04d", n);
      const std::string ancestor = windows_++ % 10 == 0 ? std::string("window") : lastWindow_;
      entry.name = std::string(name) + ".srw";
      entry.text = windowSource(name, ancestor);
      lastWindow_ = name;
    }
    entry.comment = "generated entry " + std::to_string(n);
    entry.modified = 1700000000;
    return entry;
  }

 private:
  int position_ = 0;
  int windows_ = 0;
  std::string lastWindow_;
};

double seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

}  // namespace

int main(int argc, char** argv) {
  bool parseUpFront = false;
  std::string directory;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--parse-up-front")
      parseUpFront = true;
    else
      directory = arg;
  }
  bool temporary = false;
  if (directory.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavimor-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::fprintf(stderr, "cannot create a temporary directory\n");
      return 1;
    }
    directory = pattern;
    temporary = true;
  }
  std::filesystem::create_directories(directory);

  const auto start = Clock::now();
  std::vector<std::string> libraries;
  size_t sourceBytes = 0;
  Generator generator;
  for (int l = 0; l < kLibraries; ++l) {
    std::vector<orca::PblWriterEntry> entries;
    for (int e = 0; e < kEntriesPerLibrary; ++e) {
      entries.push_back(generator.next());
      sourceBytes += entries.back().text.size();
    }
    const std::string path = directory + "/lib" + std::to_string(l) + ".pbl";
    std::string error;
    if (!replaceFileContents(path, orca::buildPbl(entries, orca::PblWriterOptions{}).bytes, &error)) {
      std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), error.c_str());
      return 1;
    }
    libraries.push_back(path);
  }
  const auto generated = Clock::now();

  LoadHost host;
  auto controller = std::make_unique<TController>(host);
  controller->settings.ParseUpFront = parseUpFront;
  controller->state.CurrentAppName = "bench";
  controller->Libraries = {libraries.front()};
  controller->Libraries.insert(controller->Libraries.end(), libraries.begin(), libraries.end());
  if (!bindLibraryAccess(*controller)) return 1;
  const auto bound = Clock::now();
  LoadApplication(*controller);
  const auto loaded = Clock::now();
  controller.reset();
  const auto freed = Clock::now();

  std::printf("generated %d libraries, %d entries, %.1f MB of source: %.3f s\n", kLibraries,
              kLibraries * kEntriesPerLibrary, sourceBytes / 1e6, seconds(start, generated));
  std::printf("bound the ORCA library: %.3f s\n", seconds(generated, bound));
  std::printf("load (%s): %.3f s; \"%s\"; hierarchy text %zu bytes\n", parseUpFront ? "parse up front" : "forward-only",
              seconds(bound, loaded), host.lastStatus.c_str(), host.treeBytes);
  std::printf("model freed: %.3f s\n", seconds(loaded, freed));

  if (temporary) std::filesystem::remove_all(directory);
  return host.messages == 0 && host.paneOpen ? 0 : 1;
}
