#pragma once
// The status-bar progress of a long operation goes when the operation ends, however it ends.

#include "browser/browser_host.h"

namespace tavimor {

class ProgressShown {
 public:
  explicit ProgressShown(BrowserHost& host) : host_(host) {}
  ~ProgressShown() { host_.showProgress(-1); }
  ProgressShown(const ProgressShown&) = delete;
  ProgressShown& operator=(const ProgressShown&) = delete;

 private:
  BrowserHost& host_;
};

}  // namespace tavimor
