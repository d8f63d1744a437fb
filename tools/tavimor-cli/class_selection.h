#pragma once
// `load ... --select CLASS`: selects the class after the load, as a click in the Classes
// pane does, and prints what the class really has once completed with what it inherits.

#include <cstdio>
#include <string>
#include <string_view>

#include "browser/object_locator.h"

namespace tavimor {
class TController;
}

namespace tavimor::cli {

// Selects the class and prints
//   class NAME
//   event NAME: kind K, ancestor only true|false          (the class's events)
//   control NAME: ancestor TYPE, kind K, inherited true|false
//     event NAME: kind K, ancestor only true|false        (that control's events)
// with controls and events in list order. Returns kNotFound (with a line on standard error)
// when the application has no such entry.
int SelectAndPrintClass(TController& controller, const std::string& name, std::FILE* out);

// The node of the Hierarchy pane that `--item` names: "EVENT" or "FUNCTION" (an item of the
// class), "CONTROL.EVENT", or "CONTROL"; an empty text names the class's own node.
ObjectLocator itemLocator(std::string_view item, std::string_view className);

}  // namespace tavimor::cli
