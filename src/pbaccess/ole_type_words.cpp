#include "pbaccess/ole_type_words.h"

#include <array>
#include <utility>

#include "orca/orca_api.h"

namespace tavimor {
namespace {

constexpr std::array<std::pair<std::string_view, int32_t>, 6> kTypeWords = {{{"application", PBORCA_APPLICATION},
                                                                             {"function", PBORCA_FUNCTION},
                                                                             {"menu", PBORCA_MENU},
                                                                             {"structure", PBORCA_STRUCTURE},
                                                                             {"userobject", PBORCA_USEROBJECT},
                                                                             {"window", PBORCA_WINDOW}}};

}  // namespace

std::optional<int32_t> entryTypeOfWord(std::string_view word) {
  for (const auto& [typeWord, code] : kTypeWords)
    if (typeWord == word) return code;
  return std::nullopt;
}

std::string_view typeWordOf(int32_t entryType) {
  for (const auto& [typeWord, code] : kTypeWords)
    if (code == entryType) return typeWord;
  return {};
}

}  // namespace tavimor
