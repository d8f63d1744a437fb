#pragma once
// PB.INI: where PowerBuilder keeps it, the application entries of its section
// "Application", and the one change the browser makes to it (removing a stale entry).
//
// PbIniPath holds the local path of the PB.INI in use (a Windows path from the registry or
// WIN.INI is resolved through the Wine prefix first). Library paths stay as
// PB.INI writes them; they are resolved whenever a file is looked at.
//
// PB.INI and WIN.INI hold bytes in the system's ANSI code page: names and values are read
// as UTF-8 decoded from the CodePage setting, and the one change written back encodes the
// name it removes the same way, leaving every other byte of the file as it was.

#include <string>
#include <vector>

#include "platform/profile_file.h"
#include "platform/ui_host.h"
#include "platform/wine_prefix.h"
#include "settings/settings.h"
#include "settings/settings_record.h"

namespace tavimor {

inline constexpr const char* kPbIniApplicationSection = "Application";

// The PB.INI to use, as found (a Windows path, a local path, or empty):
// App Paths of pb60.exe and pb050.exe, WIN.INI's section "PowerBuilder", the bare-name
// search for pb.ini, in the order IniPrecedence and the found versions decide.
std::string LocatePbIni(const WinePrefix& prefix, const Settings& settings);

// PB.INI (or WIN.INI) at `path`, its names and values in `codePage`.
ProfileDocument loadPbIni(const std::string& path, int codePage);

// The WIN.INI of the prefix (in the Windows directory, any letter case).
std::string winIniPath(const WinePrefix& prefix);

// The key of an application's library list: "$" + library + "(" + name + ")".
std::string applicationKey(const std::string& name, const std::string& library);

// ReadLastApplication of the settings store on `file`: the name and the library, whole.
void ReadStartupApplication(const SettingsContext& store, const std::string& file, std::string& name,
                            std::string& library);

// Records the application as the last one, then fills `list` with the application library
// followed by the pieces of its library list in PB.INI (the library once more when the key
// is missing).
void ReadLibraryList(const SettingsContext& store, const std::string& name, const std::string& library,
                     std::vector<std::string>& list);

// The cleanup question for a missing library, or (applicationMissing) for an application
// entry that is not in its library.
std::string cleanupQuestion(const std::string& name, const std::string& namedLibrary, bool applicationMissing);

// Asks whether to remove the application's entry from PB.INI and removes it on Yes.
void ConfirmPbIniCleanup(UiHost& host, const std::string& pbIniPath, int codePage, const std::string& name,
                         const std::string& applicationLibrary, const std::string& namedLibrary,
                         bool applicationMissing);

}  // namespace tavimor
