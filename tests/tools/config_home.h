#pragma once
// XDG_CONFIG_HOME pointed at a test's own folder for the test's lifetime, so that the tools
// run as child processes find (and write) the browser's settings there; the old value comes
// back at the end.

#include <stdlib.h>

#include <optional>
#include <string>

namespace tavimor::testing {

class ConfigHome {
 public:
  explicit ConfigHome(const std::string& directory) {
    if (const char* old = getenv("XDG_CONFIG_HOME")) old_ = old;
    setenv("XDG_CONFIG_HOME", directory.c_str(), 1);
  }
  ~ConfigHome() {
    if (old_)
      setenv("XDG_CONFIG_HOME", old_->c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }
  ConfigHome(const ConfigHome&) = delete;
  ConfigHome& operator=(const ConfigHome&) = delete;

 private:
  std::optional<std::string> old_;
};

}  // namespace tavimor::testing
