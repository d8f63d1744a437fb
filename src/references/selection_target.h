#pragma once
// What a node of the Classes tree or of the Hierarchy, Functions or Variables pane names for
// Find References and Show Overrides: the class and the --item locator of the entity it shows.

#include <string>

namespace tavimor {

class TpRoot;

struct SelectionTarget {
  std::string ClassName;  // a class, or for a global variable or function its own name
  std::string Item;       // "EVENT", "CONTROL.EVENT", "FUNCTION", "CONTROL", a variable; empty for the class
};

// The target of the entity; empty names for none.
SelectionTarget selectionTarget(const TpRoot* entity);

}  // namespace tavimor
