#pragma once
// What the Variables pane lists for a class: one row per variable the class can use, its
// own instance and shared variables and, with the AncestorVariables setting, those of every
// ancestor and the global variables. Global variables are left out while the "Globals"
// setting (ExportGlobals) is off. The rows are sorted by name; among equal names the nearer
// class comes first.

#include <string>
#include <vector>

namespace tavimor {

class TController;
class TpLibObject;
class TpVariable;

struct VariableRow {
  TpVariable* Variable = nullptr;
  std::string LeftText;   // "[" + code + "] " + type
  std::string RightText;  // the variable's name
  // Position of the declaring class among the classes examined: 0 the class itself, 1 its
  // direct ancestor, ..., the globals object last.
  int Depth = 0;

  // The row text: LeftText + TAB + RightText + "/" + Depth.
  std::string text() const;
};

// The access and scope code: "g" global, "i" public instance, "Pi" private instance, "pi"
// any other instance (protected and its variants), "s" shared.
std::string variableCode(const TpVariable& variable);

// The rows of the class, sorted; none without a class.
std::vector<VariableRow> variableRows(const TController& controller, TpLibObject* object);

}  // namespace tavimor
