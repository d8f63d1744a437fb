#pragma once
// A help engine: opens a help file at its contents, at its Help Topics finder, or at its
// keyword index positioned at a partial keyword. The browser's own help is shown in a help
// window of ours; PowerBuilder's Windows help files open in Wine's help viewer.

#include <string>

namespace tavimor {

class HelpEngine {
 public:
  virtual ~HelpEngine() = default;

  // Each returns false when the engine has no viewer to hand the request to.
  virtual bool showContents(const std::string& file) = 0;
  virtual bool showFinder(const std::string& file) = 0;
  virtual bool showPartialKey(const std::string& file, const std::string& word) = 0;
};

}  // namespace tavimor
