#pragma once
// The commands of the information windows: the Object Information, Library List and
// Duplicate Objects List toggles, what a window's creation and destruction change (its
// command's check mark, its setting), and the class chosen in Find a Class.

#include <string>

#include "browser/browser_host.h"

namespace tavimor {

class TController;

// Closes the window when it is open, else opens it. A new Object Information window shows
// objectInfoClassName at once, with the main window brought to the front.
void ToggleInfoWindow(TController& controller, BrowserHost::InfoWindow window);

// Creation checks the window's command; Object Information also records in its setting
// that it is open. Destruction removes the check mark and clears the setting.
void InfoWindowCreated(TController& controller, BrowserHost::InfoWindow window);
void InfoWindowDestroyed(TController& controller, BrowserHost::InfoWindow window);

// Find a Class may open: not while an operation runs, since the class it selects would
// start a second selection inside the first.
bool findClassAvailable(const TController& controller);

// Find a Class ended with Select: selects the class as a click in the Classes pane does.
// An empty name (nothing was selected in the list) ends like Cancel: nothing changes.
void FindClassChosen(TController& controller, const std::string& name);

}  // namespace tavimor
