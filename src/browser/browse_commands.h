#pragma once
// The main window's browsing commands follow the Classes pane: switched on when the pane
// is created, off when it is closed. Closing also closes the information windows and
// remembers in the settings which were open, so they reopen with the next application.
//
// Only the state is asked for here; the main window keeps a command that is not built yet
// disabled whatever is asked.

namespace tavimor {

class TController;

void EnableBrowseCommands(TController& controller, bool enable);

// The information windows that were open when the last Classes pane closed open again with
// the panes of the next load; the Duplicate Objects List only when there are duplicates.
void OpenRememberedInfoWindows(TController& controller);

}  // namespace tavimor
