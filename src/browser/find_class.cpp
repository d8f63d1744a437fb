#include "browser/find_class.h"

#include <algorithm>

#include "model/entry_ref.h"
#include "platform/text/names.h"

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

// Searched in list order rather than by halving: a filtered list puts the names that begin
// with the text first, out of that order.
std::optional<size_t> firstNameNotLess(const std::vector<std::string>& names, std::string_view text) {
  auto found = std::find_if(names.begin(), names.end(),
                            [text](const std::string& name) { return compareNames(name, text) >= 0; });
  if (found == names.end()) return std::nullopt;
  return static_cast<size_t>(found - names.begin());
}

std::vector<std::string> filteredClassNames(const std::vector<std::string>& names, std::string_view text) {
  if (text.empty()) return names;
  const std::string wanted = asciiLower(text);
  std::vector<std::string> beginning, containing;
  for (const std::string& name : names) {
    const size_t at = asciiLower(name).find(wanted);
    if (at == 0)
      beginning.push_back(name);
    else if (at != std::string::npos)
      containing.push_back(name);
  }
  if (beginning.empty() && containing.empty()) return names;
  beginning.insert(beginning.end(), containing.begin(), containing.end());
  return beginning;
}

}  // namespace tavimor
