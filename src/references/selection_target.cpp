#include "references/selection_target.h"

#include "model/object_model.h"

namespace tavimor {

SelectionTarget selectionTarget(const TpRoot* entity) {
  if (!entity) return {};
  const TpObject* parent = entity->Parent;
  if (!parent) return {entity->Name, {}};  // a class
  // An entity of the globals object (a global variable or function) is named on its own.
  if (parent->Kind == kKindGlobals) return {entity->Name, {}};
  if (const auto* control = dynamic_cast<const TpControl*>(parent); control && control->Parent)
    return {control->Parent->Name, control->Name + "." + entity->Name};
  return {parent->Name, entity->Name};
}

}  // namespace tavimor
