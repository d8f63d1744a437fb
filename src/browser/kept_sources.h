#pragma once
// The exported sources a load keeps for a search that follows it at once (the command
// line's grep): each entry's text by entry name, held in a few large blocks rather than one
// allocation per entry, up to a budget past which nothing more is kept.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavimor {

class KeptSources {
 public:
  static constexpr std::size_t kBudget = 64u << 20;  // bytes of text

  // Keeps a copy of the entry's text, unless that would pass the budget; false then.
  bool keep(const std::string& name, std::string_view text);
  // The entry's kept text, valid until clear(), or none; it is kept for this one use, so a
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
