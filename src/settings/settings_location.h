#pragma once
// Where the settings file lives, decided once at process start from the executable's
// path, the program arguments and the environment.

#include <string>
#include <vector>

#include "settings/settings_record.h"

namespace tavimor {

// Fills ExeBaseName (the executable's file name up to its first ".", lower case, at most
// 255 characters), ExeDirectory (with a trailing "/"), SettingsDirectory and SettingsPath.
// The settings directory is $XDG_CONFIG_HOME/tavimor/ (an absolute $XDG_CONFIG_HOME only),
// else $HOME/.config/tavimor/; when the first argument is "/s" in any letter case, it is
// the Windows directory instead (when one is known). Nothing is created here: the settings
// store creates the directory when it first writes the file.
// `arguments` are the program arguments without the executable itself.
void decideSettingsLocation(SettingsLocation& state, const std::string& executablePath,
                            const std::vector<std::string>& arguments, const std::string& windowsDirectory);

}  // namespace tavimor
