#pragma once
// The references to what a name and an --item locator name: a class (a global function is
// the class of its entry), a global variable, or a member of a class, looked up through its
// ancestors. For a member, the name references of its name that resolved to nothing (a call
// through a receiver of unknown type) are listed too, as possible uses.

#include <cstdint>
#include <string>
#include <vector>

#include "browser/source_items.h"
#include "references/reference_index.h"

namespace tavimor {

class TController;

enum class TargetLookup { Found, NoClass, NoItem };

struct ReferenceTarget {
  std::vector<std::uint32_t> Symbols;  // overloads of a function are one target
  std::string Name;                    // the name as shown: "w_main", "w_main.of_x", "gs_user"
  bool Member = false;
};

// What NAME (a class or a global variable) and the locator ("EVENT", "FUNCTION",
// "CONTROL.EVENT", a variable; empty for NAME itself) name.
TargetLookup findReferenceTarget(const ReferenceIndex& index, const std::string& name, const std::string& item,
                                 ReferenceTarget& target);

// The references to the target in class order, then in source order.
std::vector<const Reference*> referencesTo(const ReferenceIndex& index, const ReferenceTarget& target);

// One reference as the References window and tavimor-cli show it.
struct ReferenceHit {
  std::string EntryName;
  std::int32_t EntryType = 0;
  std::string Locator;    // of the item the reference lies in
  bool InScript = false;  // the Script pane's script memo shows the line: Line is its line
  int Line = 0;
  int Column = 0;
  int Length = 0;
  int SourceLine = 0;
  std::string Text;       // the row as the Script pane shows it
  bool NameOnly = false;  // a name reference, not resolved to the target
};

// The hits of the references, with each row's text from the entry's source exported again
// (once per class). A class that can no longer be exported keeps its hits without text.
std::vector<ReferenceHit> referenceHits(TController& controller, const ReferenceIndex& index,
                                        const std::vector<const Reference*>& references);

// "References to NAME : n in m classes"
std::string referencesCaption(const std::string& name, const std::vector<ReferenceHit>& hits);

}  // namespace tavimor
