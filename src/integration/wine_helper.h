#pragma once
// Our Windows helper program, tavimor-wine-helper.exe, run with the user's Wine inside the
// Wine prefix the browser uses: it lists windows, activates one, and hands requests to
// Wine's help viewer (WinHelp). Wine is never started on a prefix that does not exist, and a
// run that has not ended within its deadline is stopped and gives no answer.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "integration/help_engine.h"
#include "integration/window_snapshot.h"
#include "platform/wine_prefix.h"

namespace tavimor {

// What is missing when there is no helper to run.
enum class HelperMissing { Wine, Prefix, Build };

// What the user is told about it, for PowerBuilder's help.
std::string missingHelperText(HelperMissing missing, const WinePrefix& prefix);

class WineHelper {
 public:
  static constexpr std::chrono::seconds kDeadline{10};

  // The helper for the prefix: wine found on $PATH, a prefix Wine has set up (its system.reg
  // and its Windows directory's system32 present: Wine would turn any other directory into a
  // prefix, changing it and asking through its installers), and the helper build that fits
  // the prefix's "#arch=" line (win32/ or win64/ below `helperDirectory`). Nothing otherwise,
  // with *missing (when given) saying what is missing.
  static std::optional<WineHelper> locate(const WinePrefix& prefix, const std::string& helperDirectory,
                                          HelperMissing* missing = nullptr);

  // Runs the helper with these arguments; its standard output when it exits with status 0
  // within the deadline, else nothing.
  std::optional<std::string> run(const std::vector<std::string>& arguments) const;

  // kDeadline unless changed (tests use a short one).
  void setDeadline(std::chrono::milliseconds deadline) { deadline_ = deadline; }

  const std::string& wineProgram() const { return wine_; }
  const std::string& helperPath() const { return helper_; }

 private:
  WineHelper(std::string wine, std::string helper, std::string prefixDirectory);
  std::string wine_;
  std::string helper_;
  std::string prefixDirectory_;
  std::chrono::milliseconds deadline_ = kDeadline;
};

// The directory the helper builds are installed in: the executable's directory.
std::string wineHelperDirectory();

// The windows of a PowerBuilder session under Wine. PowerBuilder runs only while a Wine
// server runs for its prefix, so without one there are no windows and Wine is not started.
// Otherwise findTopLevelWindow runs the helper's `windows CLASS` listing and answers the other questions from that
// listing until the next findTopLevelWindow; activate runs `activate HANDLE`. Without Wine or the helper there are no
// windows.
class WineWindowList : public WindowList {
 public:
  // `prefix` must outlive this list (the controller's prefix). `serverTempRoot` is where
  // Wine servers keep their sockets ("/tmp"; tests pass their own).
  WineWindowList(const WinePrefix& prefix, std::string helperDirectory, std::string serverTempRoot = "/tmp");

  std::optional<WindowHandle> findTopLevelWindow(const std::string& className) override;
  std::optional<WindowHandle> firstChild(WindowHandle window) override;
  std::optional<WindowHandle> nextWindow(WindowHandle window) override;
  std::optional<std::string> className(WindowHandle window) override;
  WindowCaption caption(WindowHandle window) override;
  void activate(WindowHandle window) override;

 private:
  const WinePrefix& prefix_;
  std::string helperDirectory_;
  std::string serverTempRoot_;
  WindowSnapshot snapshot_;
};

// Windows help files opened in Wine's help viewer through the helper's `help` subcommand.
// Each request returns false when Wine or the helper is missing.
class WineHelpEngine : public HelpEngine {
 public:
  WineHelpEngine(const WinePrefix& prefix, std::string helperDirectory);

  bool showContents(const std::string& file) override;
  bool showFinder(const std::string& file) override;
  bool showPartialKey(const std::string& file, const std::string& word) override;
  std::string notShownText() const override { return notShown_; }

 private:
  bool request(const std::vector<std::string>& arguments);
  const WinePrefix& prefix_;
  std::string helperDirectory_;
  std::string notShown_;
};

}  // namespace tavimor
