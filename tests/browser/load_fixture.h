#pragma once
// Loads applications from PBL fixtures through our ORCA library (bin/PBORC050.DLL), with a
// host that records the windows a load asks for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/application_load.h"
#include "browser/controller.h"
#include "browser/entry_lookup.h"
#include "browser/start_steps.h"
#include "support/entry_sources.h"
#include "support/pbl_fixture.h"
#include "support/recording_ui_host.h"
#include "support/scratch_dir.h"

namespace tavimor::testing {

class LoadUiHost : public RecordingUiHost {
 public:
  void createClassesPane() override {
    classesPaneOpen = true;
    ++classesPaneCreations;
  }
  void fillClassTree(const std::string& text) override {
    if (classesPaneOpen) classTree = text;
  }
  bool classesPaneExists() override { return classesPaneOpen; }
  void closeClassesPane() override { classesPaneOpen = false; }
  void openSelectApplicationPane() override { ++selectPaneOpens; }
  void addPaneMenuItems() override { ++paneMenuItemAdds; }
  bool objectInfoOpen() override { return objectInfoWindowOpen; }
  void showObjectInfo(const std::string& name) override { objectInfoShown.push_back(name); }
  ShownItems shownItems() override { return shown; }
  void showItemsAgain(const ShownItems& items) override { shownAgain.push_back(items); }

  bool classesPaneOpen = false;
  int classesPaneCreations = 0;
  std::string classTree;
  int selectPaneOpens = 0;
  int paneMenuItemAdds = 0;
  bool objectInfoWindowOpen = false;
  std::vector<std::string> objectInfoShown;
  ShownItems shown;                    // what the panes show selected
  std::vector<ShownItems> shownAgain;  // every showItemsAgain
};

class LoadTest : public ::testing::Test {
 protected:
  LoadTest() {
    controller.settings.OrcaName = kDefaultOrcaName;
    controller.state.LibraryAccessReady = true;
  }

  // Writes a library into the scratch directory and returns its path.
  std::string library(const std::string& name, const std::vector<PblWriterEntry>& entries) {
    return writeFixture(dir, name + ".pbl", entries, ansiLibrary(1252, "library " + name));
  }

  // Makes `application` current with these libraries, the first being the application library.
  void useApplication(const std::string& application, const std::vector<std::string>& libraries) {
    controller.state.CurrentAppName = application;
    controller.Libraries = {libraries.front()};
    controller.Libraries.insert(controller.Libraries.end(), libraries.begin(), libraries.end());
  }

  void load() {
    ASSERT_TRUE(bindLibraryAccess(controller)) << ::testing::PrintToString(host.messageLines());
    host.statusHistory.clear();
    LoadApplication(controller);
  }

  TpLibObject* object(const std::string& name) { return findEntryObject(controller.Entries, name); }

  std::vector<std::string> entryNames() const {
    std::vector<std::string> names;
    for (const EntryRef& e : controller.Entries) names.push_back(e.Name);
    return names;
  }

  ScratchDir dir;
  LoadUiHost host;
  TController controller{host};
};

}  // namespace tavimor::testing
