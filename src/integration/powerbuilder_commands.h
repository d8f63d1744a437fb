#pragma once
// The two commands that connect the browser with the PowerBuilder development environment:
// Jump to PB Object shows the class (and the control's event) of the painter in front there;
// Switch to PowerBuilder brings PowerBuilder's frame window to the front.

#include "integration/window_list.h"

namespace tavimor {

class TController;

// What the status bar says when the commands find nothing to go to.
inline constexpr const char* kPowerBuilderNotRunningText = "PowerBuilder is not running.";
inline constexpr const char* kNoPainterText = "PowerBuilder shows no painter of a class.";

// When PowerBuilder is not running, or (Jump) no painter is recognised, nothing else happens
// than the status text that says so.
void JumptoPBObject1Click(TController& controller, WindowList& windows);
void SwitchtoPowerBuilder1Click(TController& controller, WindowList& windows);

}  // namespace tavimor
