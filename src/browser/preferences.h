#pragma once
// The Preferences dialog's work that needs the controller: the font records its "Fonts" tab
// edits, and Save Settings, which applies the choices, makes each take effect when it should
// and writes the settings file.

#include <string>

#include "settings/preference_fonts.h"
#include "settings/preferences_rules.h"

namespace tavimor {

class TController;

// The font records as the "Fonts" tab is entered: record 0 the default font; records 1 to 5
// each browser pane's own record while the pane is open, else the font of its section;
// records 6 and 7 the print fonts.
PreferenceFonts::Records preferenceFontRecords(TController& controller);

// Save Settings. The Max Object Size text is checked first: when it is not a whole number
// the message is shown and nothing is applied or written; the result is then false and the
// dialog stays open. Otherwise every choice is applied in order and takes effect:
// - the tool bar style, the fonts (open panes and windows included) and Max Object Size at
//   once; a changed pane style closes the Select Application and Classes panes;
// - a changed version or library access posts kStepBindLibraryAccess, which binds the access anew and then
//   begins a new application selection;
// - the changed pane fonts are written to their sections and the whole settings file is
//   saved (after a refused write nothing more is written: the user has been told once);
// - the Select Application pane closes when the PB.INI options were touched.
bool savePreferences(TController& controller, const PreferenceChoices& choices, const PreferenceFonts& fonts,
                     bool pbIniOptionsTouched);

// Registry Update in the controller's Wine prefix, for the PB Version box's text: through
// Wine's tools when Wine is installed, else through the registry store.
void registryUpdate(TController& controller, const std::string& pbVersion);

}  // namespace tavimor
