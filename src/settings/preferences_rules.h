#pragma once
// The Preferences dialog's rules that are not about widgets: what its first five tabs show
// when it opens, the rules on the PowerBuilder version and the library access, and the
// check of the Max Object Size text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui_host.h"
#include "settings/settings.h"

namespace tavimor {

// The values of the controls of the "Start Up", "Exit", "PB" and "Types" tabs.
struct PreferenceChoices {
  // Start Up
  std::string StartUpOption = "select";  // the radio chosen: "current", "last" or "select"
  bool VerifyPBLs = true;
  bool ParseUpFront = false;
  bool MdiPanes = true;
  bool MultipleInstances = false;
  bool SilentSwitch = false;
  bool FlatToolbar = false;
  bool SyntaxHighlight = true;
  bool SkipDamagedEntries = false;
  // Exit
  bool ConfirmExit = true;
  // PB
  bool UsePbPreference = false;  // "Use PB Preference"; else "User Specified"
  std::string IniPath;
  std::string MaxObjectSize;  // the size edit's text
  char PBVersion = '5';       // '4', '5' or '6'
  bool AccessOrca = true;     // "ORCA"; else "OLE Automation"
  int32_t CodePage = 1252;
  // Types
  bool ExportGlobals = true;
  bool ExportApplication = true;
  bool ExportWindows = true;
  bool ExportMenus = true;
  bool MenuCreateEvents = true;
  bool ExportUserObjects = true;
};

// The controls as the dialog fills them on creation. A version other than "4" and "5"
// shows as "6"; a start-up option other than "current" and "last" as "select".
PreferenceChoices choicesFromSettings(const Settings& settings);

// The Max Object Size text as a whole number (decimal, an optional sign, blanks around
// allowed), or nothing when it is not one or does not fit 32 bits.
std::optional<int32_t> parseMaxObjectSize(std::string_view text);
// The message for a Max Object Size that is not a whole number, shown with the program's
// caption ("Tavimor").
std::string notAValidIntegerText(std::string_view text);
inline constexpr const char* kProgramCaption = "Tavimor";

// The ORCA library of a PowerBuilder version: "pborc040", "pborc050" or "pborc60".
std::string orcaNameForVersion(char version);

// The directory chooser's answer: an existing directory is taken; a missing one is created
// when the user agrees to it. False (the chooser stays open) when it is not taken.
bool acceptChosenDirectory(UiHost& host, const std::string& path);

// The version list changed: any version but "6" asks the user to check it (the choice
// stands).
void PBVersionChanged(UiHost& host, char version);

// The access list changed: OLE Automation with version "4" is refused with a message; the
// result is then false and the list goes back to "ORCA".
bool PBLAccessAllowed(UiHost& host, char version, bool accessOrca);

}  // namespace tavimor
