#pragma once
// A help engine: opens a help file at its contents, at its Help Topics finder, or at its
// keyword index positioned at a partial keyword. The browser's own help is shown in a help
// window of ours; PowerBuilder's Windows help files open in Wine's help viewer.

#include <string>

namespace tavimor {

// What the user is told when PowerBuilder's help cannot be shown for want of Wine.
inline constexpr const char* kWineNotFoundText =
    "PowerBuilder's help files open in Wine's help viewer, and Wine was not found.";

class HelpEngine {
 public:
  virtual ~HelpEngine() = default;

  // Each returns false when the engine has no viewer to hand the request to.
  virtual bool showContents(const std::string& file) = 0;
  virtual bool showFinder(const std::string& file) = 0;
  virtual bool showPartialKey(const std::string& file, const std::string& word) = 0;
  // After a request that returned false: what the user is told, when the engine knows more
  // than that there is no viewer; else empty.
  virtual std::string notShownText() const { return {}; }
};

}  // namespace tavimor
