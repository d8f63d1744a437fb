/*
 * Compares two sets of exported sources in two levels. Objects are paired by walking two
 * name-sorted maps in step, and pairs whose texts differ are split into items, which are paired by
 * key. Normalisation reaches only the item level, since whole texts are compared as they stand.
 */
#include "exchange/application_compare.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "exchange/line_diff.h"
#include "exchange/source_file_names.h"
#include "platform/text/names.h"

namespace tavimor {
namespace {

// The map order must agree with the compareNames call in compareApplications, or the walk there
// would miss pairs.
struct NameLess {
  bool operator()(const std::string& a, const std::string& b) const { return compareNames(a, b) < 0; }
};

// The map points into the vector, which must outlive it unchanged. Of two objects with the same
// name, emplace keeps the first.
std::map<std::string, const ObjectSource*, NameLess> byName(const std::vector<ObjectSource>& objects) {
  std::map<std::string, const ObjectSource*, NameLess> names;
  for (const ObjectSource& object : objects) names.emplace(object.Entry.Name, &object);
  return names;
}

ItemDifference itemDifference(Difference kind, const std::string& label, const std::string& left,
                              const std::string& right) {
  ItemDifference difference{kind, label, left, right, {}};
  difference.Diff = unifiedDiff(splitLines(left), splitLines(right));
  return difference;
}

}  // namespace

// Right items are looked up among the left keys, and each match uses up one left item. Whatever is
// left unmatched exists only on the left, so an item that merely moved is no difference.
std::vector<ItemDifference> compareObjects(const std::string& left, const std::string& right,
                                           const TextNormalisation& normalisation) {
  std::vector<ObjectItem> leftItems = objectItems(left, normalisation);
  const std::vector<ObjectItem> rightItems = objectItems(right, normalisation);
  // A key may stand more than once (two prototypes alike); each is matched in turn.
  std::unordered_map<std::string, std::vector<std::size_t>> leftByKey;
  // Filled from the end so that back() yields the earliest: a key at left positions 0 and 2 is
  // stored as {2, 0}, and its first match takes 0, the next 2.
  for (std::size_t i = leftItems.size(); i-- > 0;) leftByKey[leftItems[i].Key].push_back(i);
  std::vector<bool> matched(leftItems.size(), false);

  std::vector<ItemDifference> differences;
  for (const ObjectItem& item : rightItems) {
    auto found = leftByKey.find(item.Key);
    if (found == leftByKey.end() || found->second.empty()) {
      differences.push_back(itemDifference(Difference::OnlyRight, item.Label, {}, item.Text));
      continue;
    }
    const std::size_t at = found->second.back();
    found->second.pop_back();
    matched[at] = true;
    if (leftItems[at].Text != item.Text)
      differences.push_back(itemDifference(Difference::Changed, item.Label, leftItems[at].Text, item.Text));
  }
  for (std::size_t i = 0; i < leftItems.size(); ++i)
    if (!matched[i])
      differences.push_back(itemDifference(Difference::OnlyLeft, leftItems[i].Label, leftItems[i].Text, {}));
  return differences;
}

std::vector<ObjectDifference> compareApplications(const std::vector<ObjectSource>& left,
                                                  const std::vector<ObjectSource>& right,
                                                  const TextNormalisation& normalisation) {
  const auto leftNames = byName(left);
  const auto rightNames = byName(right);
  std::vector<ObjectDifference> differences;
  auto l = leftNames.begin();
  auto r = rightNames.begin();
  while (l != leftNames.end() || r != rightNames.end()) {
    // A side that has run out counts as the greater one, so the rest of the other side is drained.
    // The end checks must come first, as an end iterator cannot be read.
    const int order = l == leftNames.end() ? 1 : r == rightNames.end() ? -1 : compareNames(l->first, r->first);
    if (order < 0) {
      differences.push_back(
          {Difference::OnlyLeft, l->first, entryTypeWord(l->second->Entry.EntryType), {}, l->second->Text});
      ++l;
    } else if (order > 0) {
      differences.push_back(
          {Difference::OnlyRight, r->first, entryTypeWord(r->second->Entry.EntryType), {}, r->second->Text});
      ++r;
    } else if (l->second->Text == r->second->Text) {
      // The same text is the same object, item by item: nothing to split.
      ++l;
      ++r;
    } else {
      std::vector<ItemDifference> items = compareObjects(l->second->Text, r->second->Text, normalisation);
      // Texts may differ only in what normalisation removes; no item differs then, and the object
      // is not reported.
      if (!items.empty())
        differences.push_back(
            {Difference::Changed, r->first, entryTypeWord(r->second->Entry.EntryType), std::move(items), {}});
      ++l;
      ++r;
    }
  }
  return differences;
}

}  // namespace tavimor
