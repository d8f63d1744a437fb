#include "browser/kept_texts.h"

#include <algorithm>

namespace tavimor {

bool KeptTexts::keep(const std::string& name, std::string_view text) {
  if (bytes_ + text.size() > kBudget) return false;
  if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < text.size()) {
    blocks_.emplace_back();
    blocks_.back().reserve(std::max(kBlockSize, text.size()));
  }
  std::string& block = blocks_.back();
  const std::size_t at = block.size();
  block.append(text);
  texts_.insert_or_assign(name, std::string_view(block).substr(at, text.size()));
  bytes_ += text.size();
  return true;
}

std::optional<std::string_view> KeptTexts::take(const std::string& name) {
  const auto kept = texts_.find(name);
  if (kept == texts_.end()) return std::nullopt;
  const std::string_view text = kept->second;
  texts_.erase(kept);
  return text;
}

void KeptTexts::clear() {
  texts_.clear();
  blocks_.clear();
  bytes_ = 0;
}

}  // namespace tavimor
