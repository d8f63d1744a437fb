#pragma once
// The UI host of the benchmarks: every message box goes to standard error and is counted
// (a run with one has gone wrong), and the Classes pane is only remembered as created.

#include <cstdio>
#include <string>

#include "browser/browser_host.h"

namespace tavimor::bench {

class BenchHost : public BrowserHost {
 public:
  MsgAnswer messageBox(const std::string& text, const std::string& caption, MsgButtons, MsgIcon,
                       MsgAnswer defaultButton) override {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    ++messages;
    return defaultButton;
  }
  void createClassesPane() override { paneOpen = true; }

  int messages = 0;
  bool paneOpen = false;
};

}  // namespace tavimor::bench
