#pragma once
// Who overrides an event or a function: every descendant of a class, at any depth, with
// what it does with the item, taken from the completed model that the Hierarchy pane shows
// (an event only in the ancestor is inherited, one whose script calls the ancestor's first
// extends it, any other script overrides it; a function redeclared with the same arguments
// overrides it, or extends it when it calls the ancestor's). For an item the class only
// inherits, the ancestor that scripts it comes first, with a negative depth.

#include <string>
#include <vector>

namespace tavimor {

class TController;

struct OverrideRow {
  std::string ClassName;
  int Depth = 0;     // generations below the class; negative for the ancestor above it
  std::string Kind;  // "overrides", "extends", "inherits"; "scripts" for the ancestor
};

enum class OverridesOutcome { Done, NoClass, NoItem, Cancelled };

// The rows for the class and the locator ("EVENT", "CONTROL.EVENT" or "FUNCTION"), the
// descendants in the order of the class tree (depth first, by name).
OverridesOutcome findOverrides(TController& controller, const std::string& className, const std::string& locator,
                               std::vector<OverrideRow>& rows);

}  // namespace tavimor
