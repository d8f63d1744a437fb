#pragma once
// Two applications compared object by object (by entry name), and within an object item by
// item (by what each item is, not where it stands): objects only left, only right, changed,
// and for a changed object its changed items with a unified diff of each.

#include <string>
#include <vector>

#include "exchange/application_sources.h"
#include "exchange/object_items.h"

namespace tavimor {

enum class Difference { OnlyLeft, OnlyRight, Changed };

struct ItemDifference {
  Difference Kind = Difference::Changed;
  std::string Label;
  std::string LeftText;  // normalised as the comparison saw it; empty for an item only right
  std::string RightText;
  std::vector<std::string> Diff;  // unified hunks, left to right
};

struct ObjectDifference {
  Difference Kind = Difference::Changed;
  std::string Name;
  std::string EntryType;              // the type's word, as on the side that has it (the right one when both)
  std::vector<ItemDifference> Items;  // for a changed object
  std::string Text;                   // for an object on one side only: its source
};

// The differences in name order (letter case ignored); empty when the two are the same.
std::vector<ObjectDifference> compareApplications(const std::vector<ObjectSource>& left,
                                                  const std::vector<ObjectSource>& right,
                                                  const TextNormalisation& normalisation = {});

// The differences of one object's two sources, items in the order of the right side (items
// only left after them).
std::vector<ItemDifference> compareObjects(const std::string& left, const std::string& right,
                                           const TextNormalisation& normalisation = {});

}  // namespace tavimor
