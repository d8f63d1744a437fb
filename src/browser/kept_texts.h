#pragma once
// Texts kept by name for one later use (the command line's grep keeps the hit lines it
// rendered during the load until it prints them in entry order): held in a few large blocks
// rather than one allocation per text, up to a budget past which nothing more is kept.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavimor {

class KeptTexts {
 public:
  static constexpr std::size_t kBudget = 64u << 20;  // bytes of text

  // Keeps a copy of the text, unless that would pass the budget; false then.
  bool keep(const std::string& name, std::string_view text);
  // The text kept by that name, valid until clear(), or none; it is kept for this one use, so a
  // second take of the name gives none.
  std::optional<std::string_view> take(const std::string& name);
  std::size_t size() const { return texts_.size(); }
  bool empty() const { return texts_.empty(); }
  // Frees every text, those taken too.
  void clear();

 private:
  static constexpr std::size_t kBlockSize = 4u << 20;

  std::vector<std::string> blocks_;  // never grown past their first capacity: the views stay valid
  std::unordered_map<std::string, std::string_view> texts_;
  std::size_t bytes_ = 0;
};

}  // namespace tavimor
