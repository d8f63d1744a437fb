#pragma once
// The class hierarchy analyser: links every entry to the entry it inherits from and writes
// the class hierarchy as indented text, one class per line ended by CR LF. A line without a
// leading TAB is a root (a built-in class name as written in the entries' AncestorName, or an
// ancestor that is neither built in nor loaded, so that no class is left out); a line with n TABs is an entry's Name at
// depth n, under the nearest line above with n - 1.

#include <string>
#include <vector>

namespace tavimor {

struct EntryRef;
class TpLibObject;

class TcAnalyser {
 public:
  // Sets AncestorLink, Inherited and Descendants of the entries and returns the hierarchy
  // text. entries are the controller's Entries after a load (objects are TpLibObjects; a
  // reference without an object is skipped).
  std::string BuildHierarchyText(const std::vector<EntryRef>& entries);

  // Appends the descendants of entry, depth first in name order, the first level at depth.
  void AppendDescendants(std::string& text, const TpLibObject& entry, int depth);
};

}  // namespace tavimor
