#pragma once
// A set of entry names that holds each name once, letter case ignored as everywhere else.

#include <string>
#include <unordered_set>

#include "platform/text/names.h"

namespace tavimor {

struct NameHash {
  std::size_t operator()(const std::string& name) const { return nameHash(name); }
};
struct SameName {
  bool operator()(const std::string& a, const std::string& b) const { return sameName(a, b); }
};
using NameSet = std::unordered_set<std::string, NameHash, SameName>;

}  // namespace tavimor
