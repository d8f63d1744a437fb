#pragma once
// A Wine prefix in a temporary directory with a controller looking at it, for the tests of
// PB.INI and application selection.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "browser/controller.h"
#include "pbaccess/select_app_items.h"
#include "platform/profile_file.h"
#include "support/recording_ui_host.h"
#include "support/scratch_dir.h"

namespace tavimor::testing {

// The Select Application items as one text each (name TAB path), for compact assertions.
inline std::vector<std::string> itemTexts(const std::vector<SelectAppItem>& items) {
  std::vector<std::string> texts;
  for (const SelectAppItem& item : items) texts.push_back(item.text());
  return texts;
}

// Records the windows the selection asks for.
class SelectionUiHost : public RecordingUiHost {
 public:
  bool classesPaneExists() override { return classesPaneOpen; }
  void closeClassesPane() override {
    classesPaneOpen = false;
    ++classesPaneCloses;
  }
  void openSelectApplicationPane() override { ++selectPaneOpens; }
  void openPreferencesDialog() override { ++preferencesOpens; }

  bool classesPaneOpen = false;
  int classesPaneCloses = 0;
  int selectPaneOpens = 0;
  int preferencesOpens = 0;
};

class SelectionTest : public ::testing::Test {
 protected:
  SelectionTest() {
    namespace fs = std::filesystem;
    prefixDir = dir.file("prefix");
    fs::create_directories(prefixDir + "/drive_c/windows/system32");
    fs::create_directories(prefixDir + "/dosdevices");
    fs::create_directory_symlink("../drive_c", prefixDir + "/dosdevices/c:");
    controller.Prefix = WinePrefix(prefixDir);
    controller.state.SettingsPath = dir.file("tavimor.ini");
    controller.state.LibraryAccessReady = true;
  }

  // Writes a file at a path below drive C: ("PB6/PB.INI"), creating its directories.
  std::string writeOnC(const std::string& relative, const std::string& contents) {
    std::string path = prefixDir + "/drive_c/" + relative;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    return dir.write(path.substr(dir.path().size() + 1), contents);
  }

  std::string settingsValue(const std::string& key) {
    return readProfileString(controller.state.SettingsPath, "StartUp", key, "<none>");
  }

  ScratchDir dir;
  std::string prefixDir;
  SelectionUiHost host;
  TController controller{host};
};

}  // namespace tavimor::testing
