#include "browser/object_info.h"

#include <algorithm>

#include "browser/class_selection.h"
#include "browser/controller.h"
#include "model/kind_table.h"

namespace tavimor {
namespace {

constexpr const char* kGlobalsName = "globals";

// The class first, then each ancestor reached through AncestorLink, then the built-in class
// the last one derives from. A link back into the chain ends it, so a damaged model never
// loops.
std::vector<std::string> ancestorChain(const TpLibObject& object) {
  std::vector<const TpRoot*> reached = {&object};
  for (const TpRoot* next = object.AncestorLink; next; next = next->AncestorLink) {
    if (std::find(reached.begin(), reached.end(), next) != reached.end()) break;
    reached.push_back(next);
  }
  std::vector<std::string> chain;
  chain.reserve(reached.size() + 1);
  for (const TpRoot* entry : reached) chain.push_back(entry->Name);
  const TpRoot& last = *reached.back();
  if (last.Kind == kKindFunction) {
    chain.emplace_back("function_object");
  } else if (last.Kind == kKindStructure) {
    chain.emplace_back("structure");
  } else {
    chain.push_back(last.AncestorName);
  }
  return chain;
}

}  // namespace

std::vector<std::string> objectInfoLines(const TpLibObject& object, const std::vector<std::string>& libraries,
                                         DateTimeFormat format) {
  const bool knownLibrary = object.LibraryIndex >= 0 && static_cast<size_t>(object.LibraryIndex) < libraries.size();
  std::vector<std::string> lines = {
      "Object: " + object.Name,
      std::string("Type: ") + kindInfo(object.Kind).keyword,
      "PBL: " + (knownLibrary ? libraries[object.LibraryIndex] : std::string()),
      "Modified: " + format(object.Modified),
      "EntrySize: " + std::to_string(object.EntrySize),
      "SourceSize: " + std::to_string(object.SourceSize),
      "Comment: " + object.Comment,
      " ",
      " ",
      "Object Hierarchy:",
  };
  // Root first, each line two blanks deeper than the one before; the class comes last.
  std::vector<std::string> chain = ancestorChain(object);
  std::reverse(chain.begin(), chain.end());
  std::string indent;
  for (const std::string& name : chain) {
    indent += "  ";
    lines.push_back(indent + name);
  }
  return lines;
}

std::vector<std::string> objectInfoLines(const TController& controller, std::string_view name, DateTimeFormat format) {
  const TpLibObject* object = FindClassObject(controller, name);
  if (!object || object->Name == kGlobalsName) return {};
  return objectInfoLines(*object, controller.Libraries, format);
}

std::string objectInfoClassName(const TController& controller) {
  const std::string& className = controller.state.CurrentClassName;
  if (className == kGlobalsName && controller.CurrentScriptObject) return controller.CurrentScriptObject->Name;
  return className;
}

}  // namespace tavimor
