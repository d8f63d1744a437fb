#pragma once
// The two commands that connect the browser with the PowerBuilder development environment:
// Jump to PB Object shows the class (and the control's event) of the painter in front there;
// Switch to PowerBuilder brings PowerBuilder's frame window to the front.

#include "integration/window_list.h"

namespace tavimor {

class TController;

// Nothing happens when PowerBuilder is not running or no painter is recognised.
void JumptoPBObject1Click(TController& controller, WindowList& windows);
void SwitchtoPowerBuilder1Click(TController& controller, WindowList& windows);

}  // namespace tavimor
