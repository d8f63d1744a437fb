#pragma once
// Candidates for removal, each with why, never removed: classes that no other class
// references or inherits (the application aside), global functions that no other class
// calls, and object functions and instance variables that nothing anywhere uses, a name
// reference that resolved to nothing counting as a use.

#include <string>
#include <vector>

namespace tavimor {

class ReferenceIndex;

struct UnusedCandidate {
  std::string Kind;  // the class's entry type ("window", "datawindow", ...), "global function",
                     // "function" or "instance variable"
  std::string Name;
  std::string Owner;  // a class's library; a member's class
  std::string Why;
};

// The candidates by kind (classes, global functions, functions, instance variables), each
// kind by owner and name.
std::vector<UnusedCandidate> unusedCode(const ReferenceIndex& index);

}  // namespace tavimor
