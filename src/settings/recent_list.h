#pragma once
// A most-recent-first list of texts, as the settings keep several (searched texts, opened
// applications).

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace tavimor {

// The list with `item` put first, without repeats (letter case counts), at most `capacity` long.
inline std::vector<std::string> putFirst(std::vector<std::string> list, const std::string& item, size_t capacity) {
  std::erase(list, item);
  list.insert(list.begin(), item);
  if (list.size() > capacity) list.resize(capacity);
  return list;
}

}  // namespace tavimor
