// Selects, one after another, every class of a generated application of 2000 classes, as a
// click in the Classes pane does, and computes what the Hierarchy pane and the Script pane
// show each time: the tree of the class and the header and script of each of its nodes.
// The deepest class has 6 generations, 300 controls and 1500 events. Prints the median and
// the worst time per class (the first selection of a class reads and completes it).
//
//   bench_select_generated [DIRECTORY]
//     DIRECTORY receives the generated libraries (default: a temporary directory, removed
//     at the end).

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_host.h"
#include "browser/application_load.h"
#include "browser/class_selection.h"
#include "browser/controller.h"
#include "browser/headless_panes.h"
#include "browser/start_steps.h"
#include "orca/writer/pbl_writer.h"
#include "platform/safe_file.h"

namespace {

using namespace tavimor;
using Clock = std::chrono::steady_clock;

constexpr int kClasses = 2000;
constexpr int kGenerations = 6;
constexpr int kControlsPerGeneration = 50;        // 300 controls in the deepest class
constexpr int kControlEventsPerGeneration = 200;  // four events per control
constexpr int kClassEventsPerGeneration = 50;     // with the control events, 1500 in the deepest class

// Hands out the windowless panes; every class has its node in the Classes tree.
class SelectHost : public bench::BenchHost {
 public:
  bool selectClassNode(const std::string&) override { return true; }
  HierarchyPaneView* hierarchyPane() override { return panes ? &panes->hierarchy : nullptr; }
  ScriptPaneView* scriptPane() override { return panes ? &panes->script : nullptr; }
  HeadlessPanes* panes = nullptr;
};

std::string script(const std::string& what) {
  std::string s;
  for (int i = 0; i < 12; ++i)
    s += "ls_text = \"" + what + " line " + std::to_string(i) + "\" + string(li_count) // note\r\n";
  return s;
}

// A window of one generation of the deep family: its own controls with their events, its
// own user events (declared, then scripted), and an extension of its ancestor's first event.
std::string generationSource(int generation, const std::string& ancestor) {
  const std::string name = "w_gen" + std::to_string(generation);
  auto control = [&](int c) { return "cb_g" + std::to_string(generation) + "_" + std::to_string(c); };
  std::string s = "forward\r\nglobal type " + name + " from " + ancestor + "\r\nend type\r\n";
  for (int c = 0; c < kControlsPerGeneration; ++c)
    s += "type " + control(c) + " from commandbutton within " + name + "\r\nend type\r\n";
  s += "end forward\r\n\r\nglobal type " + name + " from " + ancestor + "\r\ninteger width = 2000\r\n";
  for (int c = 0; c < kControlsPerGeneration; ++c) s += control(c) + " " + control(c) + "\r\n";
  for (int e = 0; e < kClassEventsPerGeneration; ++e)
    s += "event type integer ue_g" + std::to_string(generation) + "_" + std::to_string(e) +
         " ( string as_key, integer ai_mode )\r\n";
  s += "end type\r\nglobal " + name + " " + name + "\r\n\r\n";
  for (int e = 0; e < kClassEventsPerGeneration; ++e)
    s += "event type integer ue_g" + std::to_string(generation) + "_" + std::to_string(e) +
         " (string as_key, integer ai_mode);" + script("event") + "return 1\r\nend event\r\n\r\n";
  if (generation > 1) s += "event ue_g1_0;call super::ue_g1_0;" + script("extension") + "end event\r\n\r\n";
  const char* events[] = {"clicked", "getfocus", "losefocus", "constructor"};
  for (int c = 0; c < kControlsPerGeneration; ++c) {
    s += "type " + control(c) + " from commandbutton within " + name + "\r\ninteger x = " + std::to_string(10 * c) +
         "\r\nstring text = \"Button\"\r\nend type\r\n\r\n";
    for (const char* event : events) s += "event " + std::string(event) + ";" + script(event) + "end event\r\n\r\n";
  }
  return s;
}

// An ordinary window of a chain, with a few controls, events and a function.
std::string windowSource(const std::string& name, const std::string& ancestor) {
  std::string s = "forward\r\nglobal type " + name + " from " + ancestor + "\r\nend type\r\n";
  for (int c = 0; c < 5; ++c)
    s += "type cb_" + std::to_string(c) + " from commandbutton within " + name + "\r\nend type\r\n";
  s += "end forward\r\n\r\nglobal type " + name + " from " + ancestor + "\r\n";
  for (int c = 0; c < 5; ++c) s += "cb_" + std::to_string(c) + " cb_" + std::to_string(c) + "\r\n";
  s +=
      "end type\r\nglobal " + name + " " + name + "\r\n\r\ntype variables\r\ninteger ii_count\r\nend variables\r\n\r\n";
  s += "forward prototypes\r\npublic function integer of_refresh (integer ai_row, string as_key)\r\nend "
       "prototypes\r\n\r\n";
  s += "public function integer of_refresh (integer ai_row, string as_key);" + script("refresh") +
       "return 1\r\nend function\r\n\r\n";
  s += "event open;call super::open;" + script("open") + "end event\r\n\r\n";
  for (int c = 0; c < 5; ++c) {
    s += "type cb_" + std::to_string(c) + " from commandbutton within " + name + "\r\nend type\r\n\r\n";
    s += "event clicked;" + script("clicked") + "end event\r\n\r\n";
  }
  return s;
}

std::string functionSource(const std::string& name) {
  return "global type " + name +
         " from function_object\r\nend type\r\n\r\nforward prototypes\r\nglobal function integer " + name +
         " (integer ai_value)\r\nend prototypes\r\n\r\nglobal function integer " + name + " (integer ai_value);" +
         script(name) + "return ai_value\r\nend function\r\n";
}

std::string applicationSource() {
  return "forward\r\nglobal type bench from application\r\nend type\r\nglobal transaction sqlca\r\nend forward\r\n\r\n"
         "global type bench from application\r\nend type\r\nglobal bench bench\r\n\r\n"
         "on bench.create\r\nsqlca = create transaction\r\nend on\r\n";
}

// The entries: the application, the deep family, then functions and windows in chains of five.
std::vector<orca::PblWriterEntry> generateEntries() {
  std::vector<orca::PblWriterEntry> entries;
  auto add = [&entries](const std::string& file, std::string text) {
    orca::PblWriterEntry entry;
    entry.name = file;
    entry.text = std::move(text);
    entry.modified = 1700000000;
    entries.push_back(std::move(entry));
  };
  add("bench.sra", applicationSource());
  std::string ancestor = "window";
  for (int g = 1; g <= kGenerations; ++g) {
    add("w_gen" + std::to_string(g) + ".srw", generationSource(g, ancestor));
    ancestor = "w_gen" + std::to_string(g);
  }
  char name[16];
  for (int n = 0; static_cast<int>(entries.size()) < kClasses + 1; ++n) {
    if (n % 4 == 0) {
      std::snprintf(name, sizeof name, "f_%04d", n);
      add(std::string(name) + ".srf", functionSource(name));
    } else {
      std::snprintf(name, sizeof name, "w_%04d", n);
      ancestor = n % 20 == 1 ? std::string("window") : ancestor;
      add(std::string(name) + ".srw", windowSource(name, ancestor));
      ancestor = name;
    }
  }
  return entries;
}

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
  std::string directory = argc > 1 ? argv[1] : "";
  const bool temporary = directory.empty();
  if (temporary) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavimor-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::fprintf(stderr, "cannot create a temporary directory\n");
      return 1;
    }
    directory = pattern;
  }
  std::filesystem::create_directories(directory);
  const std::string library = directory + "/bench.pbl";
  std::string error;
  if (!replaceFileContents(library, orca::buildPbl(generateEntries(), orca::PblWriterOptions{}).bytes, &error)) {
    std::fprintf(stderr, "cannot write %s: %s\n", library.c_str(), error.c_str());
    return 1;
  }

  SelectHost host;
  TController controller(host);
  HeadlessPanes headless(controller);
  host.panes = &headless;
  controller.state.CurrentAppName = "bench";
  controller.Libraries = {library, library};
  if (!bindLibraryAccess(controller)) return 1;
  LoadApplication(controller);

  std::vector<std::string> names;
  for (const EntryRef& e : controller.Entries)
    if (e.Name != "globals") names.push_back(e.Name);
  std::vector<double> times;
  size_t nodes = 0, deepestNodes = 0;
  for (const std::string& name : names) {
    const auto start = Clock::now();
    SelectClass(controller, name);
    const std::vector<HierarchyNode>& tree = headless.hierarchy.nodes();
    for (size_t i = 0; i < tree.size(); ++i) headless.hierarchy.selectNode(static_cast<int>(i));
    times.push_back(milliseconds(Clock::now() - start));
    nodes += tree.size();
    if (name == "w_gen6") deepestNodes = tree.size();
  }
  const std::string& worstClass = names[std::max_element(times.begin(), times.end()) - times.begin()];
  std::vector<double> sorted = times;
  std::sort(sorted.begin(), sorted.end());
  std::printf("selected %zu entries one after another, %zu nodes shown (the deepest class: %zu)\n", names.size(), nodes,
              deepestNodes);
  std::printf("per class, the Hierarchy pane and the script of every node: median %.3f ms, worst %.3f ms (%s)\n",
              sorted[sorted.size() / 2], sorted.back(), worstClass.c_str());

  if (temporary) std::filesystem::remove_all(directory);
  return host.messages == 0 && host.paneOpen ? 0 : 1;
}
