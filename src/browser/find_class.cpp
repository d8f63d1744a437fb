#include "browser/find_class.h"

#include <algorithm>

#include "model/entry_ref.h"

namespace tavimor {

std::vector<std::string> findClassNames(const std::vector<EntryRef>& entries) {
  std::vector<std::string> names;
  names.reserve(entries.size());
  for (const EntryRef& entry : entries) names.push_back(entry.Name);
  return names;
}

std::string findClassCaption(size_t nameCount) {
  return std::string(kFindClassCaption) + " (" + std::to_string(nameCount) + " Objects)";
}

// The list is sorted without regard to letter case, not by character codes, so the first
// match is searched in list order rather than by halving.
std::optional<size_t> firstNameNotLess(const std::vector<std::string>& names, std::string_view text) {
  // std::string's comparison orders bytes as unsigned, which for UTF-8 is code point order.
  auto found = std::find_if(names.begin(), names.end(), [text](const std::string& name) { return name >= text; });
  if (found == names.end()) return std::nullopt;
  return static_cast<size_t>(found - names.begin());
}

}  // namespace tavimor
