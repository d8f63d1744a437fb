#pragma once
// The Help menu: the browser's own help, and PowerBuilder's and PFC's help of the configured
// PowerBuilder version, opened at the word under the caret of a focused script text.

#include <optional>
#include <string>

#include "integration/help_engine.h"

namespace tavimor {

class MemoText;
class RegistryStore;
class TController;
class UiHost;

// The browser's own help file, given without a directory.
inline constexpr const char* kOwnHelpFile = "TAVIMOR.HLP";

// The help files by PBVersion: '6' pbhlp60.hlp / pbpfc60.hlp, '5' pbhlp050.hlp /
// pbpfc050.hlp, any other pbhlp040.hlp / pbpfc050.hlp.
std::string powerBuilderHelpFile(char pbVersion);
std::string pfcHelpFile(char pbVersion);

// The path a help file is opened by: for '5' and '6', when the registry has the help key of
// that version, its "path" value, a backslash and the file name; else the bare file name.
std::string helpFilePath(const RegistryStore& registry, char pbVersion, const std::string& fileName);

// Opens the help file: at the word at the caret (at most 60 characters) of the focused
// script text when there is one and the word is not empty, else at its finder.
// `focusedSecureMemo` is the focused text view of the Script pane or the Object Information
// window, null when the focus is elsewhere. When the engine has no viewer, says what it is
// missing, by default "PowerBuilder's help files open in Wine's help viewer, and Wine was not
// found."
void ShowPowerBuilderHelp(UiHost& host, HelpEngine& engine, const RegistryStore& registry, char pbVersion,
                          const std::string& fileName, const MemoText* focusedSecureMemo);

void PowerBuilderHelp1Click(TController& controller, HelpEngine& engine, const MemoText* focusedSecureMemo);
void PFCHelp1Click(TController& controller, HelpEngine& engine, const MemoText* focusedSecureMemo);

// Opens the own help file's contents, then posts kStepCurrentPaneToFront (the current pane to the front).
void HelpContents1Click(TController& controller, HelpEngine& ownHelp);

}  // namespace tavimor
