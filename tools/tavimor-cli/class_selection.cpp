#include "class_selection.h"

#include "browser/controller.h"
#include "browser/ucontrol_navigation.h"
#include "commands.h"

namespace tavimor::cli {
namespace {

const char* yesNo(bool value) { return value ? "true" : "false"; }

void printEvents(const TpObject& object, const char* indent, std::FILE* out) {
  for (const TpEvent* event : object.Events)
    std::fprintf(out, "%sevent %s: kind %d, ancestor only %s\n", indent, event->Name.c_str(), event->Kind,
                 yesNo(event->AncestorOnly));
}

}  // namespace

bool SelectExistingClass(TController& controller, const std::string& name) {
  if (!FindClassObject(controller, name)) {
    std::fprintf(stderr, "tavimor-cli: the application has no entry %s\n", name.c_str());
    return false;
  }
  SelectClass(controller, name);
  return true;
}

int SelectAndPrintClass(TController& controller, const std::string& name, std::FILE* out) {
  if (!SelectExistingClass(controller, name)) return kFailure;
  // The selection read entries while pumping; the class is looked up afresh.
  const TpLibObject* object = FindClassObject(controller, name);
  if (!object) return kFailure;
  std::fprintf(out, "class %s\n", object->Name.c_str());
  printEvents(*object, "", out);
  for (const TpControl* control : object->Controls) {
    std::fprintf(out, "control %s: ancestor %s, kind %d, inherited %s\n", control->Name.c_str(),
                 control->AncestorName.c_str(), control->Kind, yesNo(control->Inherited));
    printEvents(*control, "  ", out);
  }
  return kSuccess;
}

}  // namespace tavimor::cli
