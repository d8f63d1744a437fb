#include "integration/wine_helper.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/child_process.h"
#include "platform/library_loader.h"
#include "platform/registry_store.h"

namespace tavimor {

namespace {

constexpr const char* kHelperName = "tavimor-wine-helper.exe";

// The helper build that fits the prefix: "win32" or "win64" by the "#arch=" line that Wine
// writes at the head of system.reg, before the first key. Prefixes of older Wine versions
// have no such line and are 32-bit. Nothing for an architecture we have no build for.
std::optional<std::string> prefixArchitecture(const std::string& systemReg) {
  std::ifstream in(systemReg, std::ios::binary);
  std::string line;
  while (std::getline(in, line) && !line.starts_with("[")) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.starts_with("#arch=")) continue;
    std::string arch = line.substr(6);
    if (arch == "win32" || arch == "win64") return arch;
    return std::nullopt;
  }
  return "win32";
}

std::string hexHandle(WindowHandle handle) {
  char text[17];
  const auto [end, error] = std::to_chars(text, text + sizeof text, handle, 16);
  return std::string(text, end);
}

}  // namespace

WineHelper::WineHelper(std::string wine, std::string helper, std::string prefixDirectory)
    : wine_(std::move(wine)), helper_(std::move(helper)), prefixDirectory_(std::move(prefixDirectory)) {}

std::optional<WineHelper> WineHelper::locate(const WinePrefix& prefix, const std::string& helperDirectory,
                                             HelperMissing* missing) {
  auto none = [missing](HelperMissing what) {
    if (missing) *missing = what;
    return std::nullopt;
  };
  std::optional<std::string> wine = findProgram("wine");
  if (!wine) return none(HelperMissing::Wine);
  // Wine would create a missing prefix, asking the user through its installers.
  const std::string systemReg = prefix.directory() + "/system.reg";
  std::error_code error;
  if (!std::filesystem::is_regular_file(systemReg, error)) return none(HelperMissing::Prefix);
  if (!std::filesystem::is_directory(resolveRelativePath(prefix.windowsDirectory(), "system32"), error))
    return none(HelperMissing::Prefix);
  std::optional<std::string> arch = prefixArchitecture(systemReg);
  if (!arch) return none(HelperMissing::Build);
  std::string directory = helperDirectory;
  if (!directory.empty() && directory.back() != '/') directory += '/';
  std::string helper = directory + *arch + "/" + kHelperName;
  if (!std::filesystem::is_regular_file(helper, error)) return none(HelperMissing::Build);
  return WineHelper(std::move(*wine), std::move(helper), prefix.directory());
}

std::optional<std::string> WineHelper::run(const std::vector<std::string>& arguments) const {
  std::vector<std::string> command{wine_, helper_};
  command.insert(command.end(), arguments.begin(), arguments.end());
  const EnvironmentChanges environment{{"WINEPREFIX", prefixDirectory_}, {"WINEDEBUG", std::string("-all")}};
  std::optional<ProgramOutput> result =
      runProgramOutput(command, environment, std::chrono::steady_clock::now() + deadline_);
  if (!result || result->exitStatus != 0) return std::nullopt;
  return std::move(result->output);
}

std::string wineHelperDirectory() { return executableDirectory(); }

WineWindowList::WineWindowList(const WinePrefix& prefix, std::string helperDirectory, std::string serverTempRoot)
    : prefix_(prefix), helperDirectory_(std::move(helperDirectory)), serverTempRoot_(std::move(serverTempRoot)) {}

std::optional<WindowHandle> WineWindowList::findTopLevelWindow(const std::string& className) {
  if (!RegistryStore(prefix_, serverTempRoot_).serverRunning()) {
    snapshot_ = WindowSnapshot();
    return std::nullopt;
  }
  // Located anew each time: Wine, the prefix or the helper may have appeared since.
  std::optional<WineHelper> helper = WineHelper::locate(prefix_, helperDirectory_);
  std::optional<std::string> listing = helper ? helper->run({"windows", className}) : std::nullopt;
  snapshot_ = listing ? parseWindowListing(*listing) : WindowSnapshot();
  return snapshot_.findTopLevelWindow(className);
}

std::optional<WindowHandle> WineWindowList::firstChild(WindowHandle window) { return snapshot_.firstChild(window); }

std::optional<WindowHandle> WineWindowList::nextWindow(WindowHandle window) { return snapshot_.nextWindow(window); }

std::optional<std::string> WineWindowList::className(WindowHandle window) { return snapshot_.className(window); }

WindowCaption WineWindowList::caption(WindowHandle window) { return snapshot_.caption(window); }

void WineWindowList::activate(WindowHandle window) {
  if (std::optional<WineHelper> helper = WineHelper::locate(prefix_, helperDirectory_))
    helper->run({"activate", hexHandle(window)});
}

WineHelpEngine::WineHelpEngine(const WinePrefix& prefix, std::string helperDirectory)
    : prefix_(prefix), helperDirectory_(std::move(helperDirectory)) {}

bool WineHelpEngine::showContents(const std::string& file) { return request({"help", file, "contents"}); }

bool WineHelpEngine::showFinder(const std::string& file) { return request({"help", file, "finder"}); }

bool WineHelpEngine::showPartialKey(const std::string& file, const std::string& word) {
  return request({"help", file, "partialkey", word});
}

bool WineHelpEngine::request(const std::vector<std::string>& arguments) {
  HelperMissing missing = HelperMissing::Wine;
  std::optional<WineHelper> helper = WineHelper::locate(prefix_, helperDirectory_, &missing);
  if (!helper) {
    notShown_ = missingHelperText(missing, prefix_);
    return false;
  }
  notShown_.clear();
  // The viewer has the request; what it makes of the file (one it cannot open, say) it tells
  // the user itself, so a failed run is not "Wine was not found".
  helper->run(arguments);
  return true;
}

std::string missingHelperText(HelperMissing missing, const WinePrefix& prefix) {
  switch (missing) {
    case HelperMissing::Wine: return kWineNotFoundText;
    case HelperMissing::Prefix:
      return "PowerBuilder's help files open in Wine's help viewer, and " + prefix.directory() +
             " is not a Wine prefix. Set WINEPREFIX to PowerBuilder's Wine prefix.";
    case HelperMissing::Build:
      return "PowerBuilder's help files open in Wine's help viewer through tavimor-wine-helper.exe, which is not "
             "installed beside Tavimor for this Wine prefix.";
  }
  return {};
}

}  // namespace tavimor
