#include "browser/variables_contents.h"

#include <algorithm>

#include "browser/controller.h"
#include "browser/examined_classes.h"
#include "model/object_model.h"
#include "platform/text/names.h"

namespace tavimor {

std::string VariableRow::text() const { return LeftText + '\t' + RightText + '/' + std::to_string(Depth); }

std::string variableCode(const TpVariable& variable) {
  const std::string& scope = variable.Scope;
  const std::string& access = variable.Access;
  if (scope == "global") return "g";
  if (scope != "instance") return "s";
  if (sameName(access, "public") || access == "(public)") return "i";
  if (sameName(access, "private")) return "Pi";
  return "pi";
}

std::vector<VariableRow> variableRows(const TController& controller, TpLibObject* object) {
  std::vector<VariableRow> rows;
  if (!object) return rows;
  const std::vector<TpLibObject*> classes = examinedClasses(controller, *object, controller.settings.AncestorVariables);
  for (size_t depth = 0; depth < classes.size(); ++depth) {
    for (TpVariable* variable : classes[depth]->Variables) {
      const std::string code = variableCode(*variable);
      if (code == "g" && !controller.settings.ExportGlobals) continue;
      rows.push_back({variable, "[" + code + "] " + variable->DataType, variable->Name, static_cast<int>(depth)});
    }
  }
  // Stable, so that of two variables of one name the nearer class's comes first.
  std::stable_sort(rows.begin(), rows.end(), [](const VariableRow& a, const VariableRow& b) {
    return compareNames(a.RightText, b.RightText) < 0;
  });
  return rows;
}

}  // namespace tavimor
