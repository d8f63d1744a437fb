#pragma once
// What the Functions pane lists for a class: the functions and subroutines it can call, its
// own and, with the AncestorFunctions setting, those of every ancestor and the global
// functions. Each examined class has a generation number counted from the most remote one:
// with ancestors the globals object is 0, the topmost library ancestor 1, ..., the class
// itself the count of its ancestors plus 1 (OwnGeneration); without, the class alone is 0.
// Functions of one name come together, the most remote declaration first.

#include <string>
#include <vector>

#include "model/kind_table.h"

namespace tavimor {

class TController;
class TpFunction;
class TpLibObject;

// One entry of PaneFunctionList.
struct PaneFunctionEntry {
  std::string Text;  // the function's name in lower case + "/" + Generation
  TpFunction* Function = nullptr;
  int Generation = 0;
};

struct FunctionsContents {
  int OwnGeneration = 0;
  // Sorted by name (letter case ignored), then by generation; overloads keep their order.
  std::vector<PaneFunctionEntry> PaneFunctionList;
};

// The entries of the class; none without a class. Walking the classes from the most remote
// one, each function that the next class down redeclares gets linked to it: that class's
// function of the same name gets AncestorLink and Inherited, which the Ancestor command
// follows.
FunctionsContents functionsContents(const TController& controller, TpLibObject* object);

// One node of the pane's flat tree.
struct FunctionNode {
  // Two spaces per generation, the name in lower case, and with `showArguments` " (" + the
  // arguments + ")".
  std::string Label;
  // kKindFunction for the class's own functions, kKindFunctionAncestor for the others.
  ObjectKind Image = kKindFunction;
  TpFunction* Function = nullptr;
};

// The nodes of the entries, in order.
std::vector<FunctionNode> functionNodes(const FunctionsContents& contents, bool showArguments);

}  // namespace tavimor
