#include "browser/examined_classes.h"

#include "browser/application_load.h"
#include "browser/controller.h"

namespace tavimor {

std::vector<TpLibObject*> examinedClasses(const TController& controller, TpLibObject& object, bool withAncestors) {
  std::vector<TpLibObject*> classes = {&object};
  if (!withAncestors) return classes;
  // The chain of the class's ancestor; a broken chain still gives the ancestors found before
  // the break, and a chain that leads back to the class ends there.
  ObjectKind rootKind = kKindUnknown;
  std::vector<TpLibObject*> ancestors;
  ResolveAncestry(controller, object.AncestorName, rootKind, ancestors);
  for (TpLibObject* ancestor : ancestors) {
    if (ancestor == &object) break;
    classes.push_back(ancestor);
  }
  if (controller.GlobalsObject && controller.GlobalsObject != &object) classes.push_back(controller.GlobalsObject);
  return classes;
}

}  // namespace tavimor
