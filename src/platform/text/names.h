#pragma once
// The one comparison of names used by every sorted list and lookup: letter case ignored,
// in the order Windows sorts names (punctuation and symbols before digits, digits before
// letters, so "w_a" < "w1" < "wa").

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

namespace tavimor {

// < 0, 0 or > 0. Equal means equal without regard to letter case.
int compareNames(std::string_view a, std::string_view b);

// Whether two names are equal without regard to letter case.
bool sameName(std::string_view a, std::string_view b);

// A hash of a name that is the same for names that are the same (compareNames() == 0).
size_t nameHash(std::string_view name);

// Strict weak order for sorted containers.
struct NameLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return compareNames(a, b) < 0; }
};

// A set of names that holds each name once, letter case ignored.
struct NameHash {
  std::size_t operator()(const std::string& name) const { return nameHash(name); }
};
struct SameName {
  bool operator()(const std::string& a, const std::string& b) const { return sameName(a, b); }
};
using NameSet = std::unordered_set<std::string, NameHash, SameName>;

// ASCII lower and upper case of a UTF-8 text (other characters unchanged).
std::string asciiLower(std::string_view text);
std::string asciiUpper(std::string_view text);

// Hash and equality of texts that asciiLower makes equal, for unordered containers that are
// looked up with a name as written, without making a lower-case copy of it first.
struct AsciiCaseHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const;
};
struct AsciiCaseEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

}  // namespace tavimor
