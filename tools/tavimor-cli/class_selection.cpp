#include "class_selection.h"

#include "browser/class_selection.h"
#include "browser/controller.h"
#include "browser/headless_panes.h"
#include "commands.h"
#include "platform/text/output_field.h"
#include "program_name.h"

namespace tavimor::cli {
namespace {

const char* yesNo(bool value) { return value ? "true" : "false"; }

void printEvents(const TpObject& object, const char* indent, std::FILE* out) {
  for (const TpEvent* event : object.Events)
    std::fprintf(out, "%sevent %s: kind %d, ancestor only %s\n", indent, outputField(event->Name).c_str(), event->Kind,
                 yesNo(event->AncestorOnly));
}

// Selects the class as a click in the Classes pane does; kNotFound when there is none.
int selectClassNamed(TController& controller, const std::string& name) {
  if (!FindClassObject(controller, name)) {
    std::fprintf(stderr, "%s: the application has no entry %s\n", programName(), name.c_str());
    return kNotFound;
  }
  SelectClass(controller, name);
  return kSuccess;
}

}  // namespace

ApplicationOptions::Take SelectionOptions::take(const std::vector<std::string>& arguments, size_t& i,
                                                std::string* error) {
  const std::string& arg = arguments[i];
  if (arg != "--select" && arg != "--item") return ApplicationOptions::Take::NotOurs;
  if (i + 1 >= arguments.size()) {
    *error = arg + " needs a value";
    return ApplicationOptions::Take::Invalid;
  }
  std::string& value = arg == "--select" ? className : item.emplace();
  value = arguments[++i];
  return ApplicationOptions::Take::Taken;
}

bool SelectionOptions::complete(std::string* error) const {
  if (item && className.empty()) {
    *error = "--item needs --select";
    return false;
  }
  return true;
}

int selectWhatToShow(TController& controller, HeadlessPanes& panes, const SelectionOptions& options,
                     std::FILE* contents) {
  if (options.className.empty()) return kSuccess;
  const int result = contents ? SelectAndPrintClass(controller, options.className, contents)
                              : selectClassNamed(controller, options.className);
  if (result != kSuccess) return result;
  if (options.item && !panes.hierarchy.SelectHierarchyItem(itemLocator(*options.item, options.className))) {
    std::fprintf(stderr, "%s: %s has no item %s\n", programName(), options.className.c_str(), options.item->c_str());
    return kNotFound;
  }
  return kSuccess;
}

int SelectAndPrintClass(TController& controller, const std::string& name, std::FILE* out) {
  if (const int result = selectClassNamed(controller, name); result != kSuccess) return result;
  // The selection read entries while pumping; the class is looked up afresh.
  const TpLibObject* object = FindClassObject(controller, name);
  if (!object) return kFailure;
  std::fprintf(out, "class %s\n", outputField(object->Name).c_str());
  printEvents(*object, "", out);
  for (const TpControl* control : object->Controls) {
    std::fprintf(out, "control %s: ancestor %s, kind %d, inherited %s\n", outputField(control->Name).c_str(),
                 outputField(control->AncestorName).c_str(), control->Kind, yesNo(control->Inherited));
    printEvents(*control, "  ", out);
  }
  return kSuccess;
}

ObjectLocator itemLocator(std::string_view item, std::string_view className) {
  if (item.empty()) return ObjectLocator::forClass(className);
  ObjectLocator locator;
  locator.Kind = ObjectLocator::kSelectItem;
  const size_t dot = item.find('.');
  if (dot == std::string_view::npos) {
    locator.ItemName = item;
  } else {
    locator.ObjectName = item.substr(0, dot);
    locator.ItemName = item.substr(dot + 1);
  }
  return locator;
}

}  // namespace tavimor::cli
