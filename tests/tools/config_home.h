#pragma once
// Points XDG_CONFIG_HOME, where tavimor-cli finds the browser's settings file, at a folder of
// the test for the life of the object, and puts the old value back afterwards.

#include <stdlib.h>

#include <string>

namespace tavimor::testing {

class ScopedConfigHome {
 public:
  explicit ScopedConfigHome(const std::string& directory) {
    const char* old = getenv("XDG_CONFIG_HOME");
    hadOld_ = old != nullptr;
    if (old) old_ = old;
    setenv("XDG_CONFIG_HOME", directory.c_str(), 1);
  }
  ~ScopedConfigHome() {
    if (hadOld_)
      setenv("XDG_CONFIG_HOME", old_.c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }
  ScopedConfigHome(const ScopedConfigHome&) = delete;
  ScopedConfigHome& operator=(const ScopedConfigHome&) = delete;

 private:
  std::string old_;
  bool hadOld_ = false;
};

}  // namespace tavimor::testing
