#pragma once
// Applications loaded from PBL fixtures (through our ORCA library, as the browser loads
// them) into a controller whose host hands out recording panes and decides the Classes
// pane's node choice from the class tree the load filled.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hierarchy/class_tree.h"
#include "load_fixture.h"
#include "support/fake_panes.h"
#include "support/orca_corpus.h"

namespace tavimor::testing {

class NavigationUiHost : public LoadUiHost {
 public:
  FunctionsPaneView* functionsPane() override { return panes.functionsPane(); }
  VariablesPaneView* variablesPane() override { return panes.variablesPane(); }
  HierarchyPaneView* hierarchyPane() override { return panes.hierarchyPane(); }
  ScriptPaneView* scriptPane() override { return panes.scriptPane(); }
  void bringClassesPaneToFront() override { ++classesPaneFronts; }
  bool selectClassNode(const std::string& name) override {
    selectedNodes.push_back(name);
    return chooseClassNode(parseClassHierarchy(classTree, *this), name, *this).Found;
  }

  FakePanes panes;
  int classesPaneFronts = 0;
  std::vector<std::string> selectedNodes;
};

// Loads the real application of the shared corpus (PowerBuilder 6, code page 1253) from
// `corpus`, the folder of its libraries, as the browser loads it.
inline void loadOpenpay(TController& controller, RecordingUiHost& host, const std::string& corpus) {
  controller.settings.OrcaName = kDefaultOrcaName;
  controller.settings.CodePage = 1253;
  controller.state.LibraryAccessReady = true;
  controller.state.CurrentAppName = "openpay";
  // The application library, then the library list, which starts with it again.
  controller.Libraries = {corpus + "/openpay.pbl"};
  for (const std::string& name : openpayLibraries()) controller.Libraries.push_back(corpus + "/" + name);
  ASSERT_TRUE(bindLibraryAccess(controller)) << ::testing::PrintToString(host.messageLines());
  LoadApplication(controller);
  ASSERT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
  ASSERT_GT(controller.Entries.size(), 200u);
}

// An event section: name and script (its first line, after the ";").
using EventSpec = std::pair<std::string, std::string>;

struct ControlSpec {
  std::string name;
  std::string type;  // "commandbutton", "u_button", or "w_base`cb_ok" for a redeclared inherited control
  std::vector<EventSpec> events;
};

// The exported source of a window or user object with its controls and events, in the
// layout PowerBuilder 6 exports.
inline std::string entrySource(const std::string& name, const std::string& ancestor,
                               const std::vector<ControlSpec>& controls, const std::vector<EventSpec>& events) {
  auto controlType = [&](const ControlSpec& c) {
    return "type " + c.name + " from " + c.type + " within " + name + "\r\nend type\r\n";
  };
  auto eventSections = [](const std::vector<EventSpec>& list) {
    std::string text;
    for (const auto& [event, script] : list) text += "event " + event + ";" + script + "\r\nend event\r\n\r\n";
    return text;
  };
  std::string text = "forward\r\nglobal type " + name + " from " + ancestor + "\r\nend type\r\n";
  for (const ControlSpec& c : controls) text += controlType(c);
  text += "end forward\r\n\r\nglobal type " + name + " from " + ancestor + "\r\n";
  for (const ControlSpec& c : controls) text += c.name + " " + c.name + "\r\n";
  text += "end type\r\nglobal " + name + " " + name + "\r\n\r\n" + eventSections(events);
  for (const ControlSpec& c : controls) text += controlType(c) + "\r\n" + eventSections(c.events);
  return text;
}

class NavigationTest : public ::testing::Test {
 protected:
  NavigationTest() {
    controller.settings.OrcaName = kDefaultOrcaName;
    controller.state.LibraryAccessReady = true;
  }

  // Loads the application "demo" from one library holding its entry and these entries
  // (file name, source text).
  void load(const std::vector<std::pair<std::string, std::string>>& sources) {
    std::vector<PblWriterEntry> entries = {sourceEntry("demo.sra", applicationSource("demo"))};
    for (const auto& [file, text] : sources) entries.push_back(sourceEntry(file, text));
    const std::string path = writeFixture(dir, "demo.pbl", entries, ansiLibrary(1252, "demo"));
    controller.state.CurrentAppName = "demo";
    controller.Libraries = {path, path};
    ASSERT_TRUE(bindLibraryAccess(controller)) << ::testing::PrintToString(host.messageLines());
    LoadApplication(controller);
    ASSERT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
    ASSERT_NE(controller.GlobalsObject, nullptr);
  }

  TpLibObject* object(const std::string& name) { return findEntryObject(controller.Entries, name); }

  ScratchDir dir;
  NavigationUiHost host;
  TController controller{host};
};

}  // namespace tavimor::testing
