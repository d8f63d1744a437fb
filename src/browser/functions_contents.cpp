#include "browser/functions_contents.h"

#include <algorithm>

#include "browser/controller.h"
#include "browser/examined_classes.h"
#include "model/object_model.h"
#include "platform/text/names.h"

namespace tavimor {
namespace {

// Names compared with the "/" that ends them in the entry text, so that the order is the
// text's whatever the name; then generations as numbers, so that 10 follows 9.
bool entryBefore(const PaneFunctionEntry& a, const PaneFunctionEntry& b) {
  const std::string_view nameA(a.Text.data(), a.Text.rfind('/') + 1);
  const std::string_view nameB(b.Text.data(), b.Text.rfind('/') + 1);
  const int byName = compareNames(nameA, nameB);
  if (byName != 0) return byName < 0;
  return a.Generation < b.Generation;
}

}  // namespace

FunctionsContents functionsContents(const TController& controller, TpLibObject* object) {
  FunctionsContents contents;
  if (!object) return contents;
  const std::vector<TpLibObject*> classes = examinedClasses(controller, *object, controller.settings.AncestorFunctions);
  const int last = static_cast<int>(classes.size()) - 1;
  for (int k = last; k >= 0; --k) {
    const int generation = last - k;
    for (TpFunction* function : classes[k]->Functions) {
      const std::string name = asciiLower(function->Name);
      contents.PaneFunctionList.push_back({name + '/' + std::to_string(generation), function, generation});
      if (k == 0) continue;
      if (TpFunction* redeclared = classes[k - 1]->Functions.find(name)) {
        redeclared->AncestorLink = function;
        redeclared->Inherited = true;
      }
    }
  }
  contents.OwnGeneration = last;
  std::stable_sort(contents.PaneFunctionList.begin(), contents.PaneFunctionList.end(), entryBefore);
  return contents;
}

std::vector<FunctionNode> functionNodes(const FunctionsContents& contents, bool showArguments) {
  std::vector<FunctionNode> nodes;
  nodes.reserve(contents.PaneFunctionList.size());
  for (const PaneFunctionEntry& entry : contents.PaneFunctionList) {
    FunctionNode node;
    node.Label.assign(2 * static_cast<size_t>(entry.Generation), ' ');
    node.Label += asciiLower(entry.Function->Name);
    if (showArguments) node.Label += " (" + entry.Function->Arguments + ")";
    node.Image = entry.Generation == contents.OwnGeneration ? kKindFunction : kKindFunctionAncestor;
    node.Function = entry.Function;
    nodes.push_back(std::move(node));
  }
  return nodes;
}

}  // namespace tavimor
