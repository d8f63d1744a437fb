#pragma once
// The settings store's tests: a window as the store sees it, the owner of a settings record,
// and a settings file in a scratch directory.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/form_geometry.h"
#include "settings/settings_record.h"
#include "support/recording_ui_host.h"
#include "support/scratch_dir.h"

namespace tavimor::testing {

// A window as the settings store sees it; records the setter calls in order.
class FakeForm : public FormGeometry {
 public:
  FakeForm(std::string name, bool pane) : name_(std::move(name)), pane_(pane) {}
  std::string className() const override { return name_; }
  bool isPane() const override { return pane_; }
  const PaneSettings& paneSettings() const override { return record; }
  int32_t left() const override { return bounds[0]; }
  int32_t top() const override { return bounds[1]; }
  int32_t width() const override { return bounds[2]; }
  int32_t height() const override { return bounds[3]; }
  bool isMinimized() const override { return minimized; }
  bool isZoomed() const override { return zoomed; }
  int32_t screenWidth() const override { return 1024; }
  int32_t screenHeight() const override { return 768; }
  ScreenArea placementArea() const override { return area; }
  void setLeft(int32_t v) override { calls.push_back("left=" + std::to_string(v)); }
  void setTop(int32_t v) override { calls.push_back("top=" + std::to_string(v)); }
  void setHeight(int32_t v) override { calls.push_back("height=" + std::to_string(v)); }
  void setWidth(int32_t v) override { calls.push_back("width=" + std::to_string(v)); }

  PaneSettings record;
  int32_t bounds[4] = {10, 20, 300, 400};  // left, top, width, height
  ScreenArea area{0, 0, 1024, 768};        // where a first-run placement is laid out
  bool minimized = false;
  bool zoomed = false;
  std::vector<std::string> calls;

 private:
  std::string name_;
  bool pane_;
};

// The owner of the settings record (the controller, in the program): the record, the settings
// file's place, the PB.INI in use and the UI host.
struct RecordOwner : SettingsRecord {
  explicit RecordOwner(UiHost& host) : host(host) {}
  SettingsContext settingsContext() { return {host, state, state.PbIniPath, *this}; }

  struct Location : SettingsLocation {
    std::string PbIniPath;
  } state;
  UiHost& host;
};

class SettingsStore : public ::testing::Test {
 protected:
  SettingsStore() { controller.state.SettingsPath = dir.file("tavimor.ini"); }

  const std::string& path() const { return controller.state.SettingsPath; }
  void writeFile(const std::string& text) { dir.write("tavimor.ini", text); }
  std::string fileText() const { return ScratchDir::read(path()); }
  void expectOneWriteRefusal() {
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Unable to write the settings file " + path() + ".");
    EXPECT_EQ(host.messages[0].caption, "Settings File Error");
  }

  ScratchDir dir;
  RecordingUiHost host;
  RecordOwner controller{host};
};

}  // namespace tavimor::testing
