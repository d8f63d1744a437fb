#include "integration/wine_helper.h"

#include "platform/library_loader.h"

// A stand-in until the helper's runner lands: no Wine, no windows, no viewer.
namespace tavimor {

std::optional<WineHelper> WineHelper::locate(const WinePrefix&, const std::string&) { return std::nullopt; }
std::optional<std::string> WineHelper::run(const std::vector<std::string>&) const { return std::nullopt; }
WineHelper::WineHelper(std::string wine, std::string helper, std::string prefixDirectory)
    : wine_(std::move(wine)), helper_(std::move(helper)), prefixDirectory_(std::move(prefixDirectory)) {}
std::string wineHelperDirectory() { return executableDirectory(); }

WineWindowList::WineWindowList(const WinePrefix& prefix, std::string helperDirectory)
    : prefix_(prefix), helperDirectory_(std::move(helperDirectory)) {}
std::optional<WindowHandle> WineWindowList::findTopLevelWindow(const std::string&) { return std::nullopt; }
std::optional<WindowHandle> WineWindowList::firstChild(WindowHandle w) { return snapshot_.firstChild(w); }
std::optional<WindowHandle> WineWindowList::nextWindow(WindowHandle w) { return snapshot_.nextWindow(w); }
std::optional<std::string> WineWindowList::className(WindowHandle w) { return snapshot_.className(w); }
WindowCaption WineWindowList::caption(WindowHandle w) { return snapshot_.caption(w); }
void WineWindowList::activate(WindowHandle) {}

WineHelpEngine::WineHelpEngine(const WinePrefix& prefix, std::string helperDirectory)
    : prefix_(prefix), helperDirectory_(std::move(helperDirectory)) {}
bool WineHelpEngine::showContents(const std::string&) { return false; }
bool WineHelpEngine::showFinder(const std::string&) { return false; }
bool WineHelpEngine::showPartialKey(const std::string&, const std::string&) { return false; }
bool WineHelpEngine::request(const std::vector<std::string>&) { return false; }

}  // namespace tavimor
