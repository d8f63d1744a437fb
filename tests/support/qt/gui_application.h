#pragma once
// The one QApplication of a GUI test program, on the offscreen platform unless
// QT_QPA_PLATFORM names another. It is held one of two ways:
//  - persistentGuiApplication(): made at first use and never destroyed, so that objects
//    a test leaves behind may outlive the last test;
//  - GuiApplicationEnvironment: made before the first test and destroyed after the last
//    (not at exit, after Qt's own statics are gone).

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <memory>

namespace tavimor::testing {

// The QApplication with the argc and argv it keeps references to, which must outlive it.
class GuiApplication {
 public:
  explicit GuiApplication(const char* programName) {
    std::snprintf(name_, sizeof name_, "%s", programName);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QApplication>(argc_, argv_);
  }
  GuiApplication(const GuiApplication&) = delete;
  GuiApplication& operator=(const GuiApplication&) = delete;

  QApplication& app() { return *app_; }

 private:
  int argc_ = 1;
  char name_[32] = {};
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

// Makes the application at the first call (named by that call's `programName`); it lives
// until the test program ends.
inline QApplication& persistentGuiApplication(const char* programName) {
  static GuiApplication* application = new GuiApplication(programName);
  return application->app();
}

// A Google Test environment that holds the application from the first test to the last.
class GuiApplicationEnvironment : public ::testing::Environment {
 public:
  explicit GuiApplicationEnvironment(const char* programName) : programName_(programName) {}
  void SetUp() override { application_ = std::make_unique<GuiApplication>(programName_); }
  void TearDown() override { application_.reset(); }

 private:
  const char* programName_;
  std::unique_ptr<GuiApplication> application_;
};

}  // namespace tavimor::testing
