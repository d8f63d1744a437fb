#include "settings/settings_location.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/text/names.h"
#include "platform/text/utf.h"

namespace tavimor {
namespace {

std::string withSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string homeDirectory() {
  std::string home = environment("HOME");
  if (!home.empty()) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return "";
}

// $XDG_CONFIG_HOME/tavimor/, else ~/.config/tavimor/; a relative $XDG_CONFIG_HOME is
// ignored, as the XDG base-directory rules ask.
std::string userConfigDirectory(const std::string& fallback) {
  std::string config = environment("XDG_CONFIG_HOME");
  if (config.empty() || config[0] != '/') {
    std::string home = homeDirectory();
    if (home.empty()) return fallback;
    config = withSlash(home) + ".config";
  }
  return withSlash(config) + "tavimor/";
}

}  // namespace

void decideSettingsLocation(SettingsLocation& state, const std::string& executablePath,
                            const std::vector<std::string>& arguments, const std::string& windowsDirectory) {
  size_t slash = executablePath.rfind('/');
  std::string fileName = slash == std::string::npos ? executablePath : executablePath.substr(slash + 1);
  state.ExeDirectory = slash == std::string::npos ? "./" : executablePath.substr(0, slash + 1);
  state.ExeBaseName = cutToChars(asciiLower(fileName.substr(0, fileName.find('.'))), 255);

  bool inWindowsDirectory = !arguments.empty() && asciiLower(arguments[0]) == "/s" && !windowsDirectory.empty();
  state.SettingsDirectory = inWindowsDirectory ? withSlash(windowsDirectory) : userConfigDirectory(state.ExeDirectory);
  state.SettingsPath = state.SettingsDirectory + state.ExeBaseName + ".ini";
}

}  // namespace tavimor
