#include "settings/search_history.h"

#include <algorithm>

#include "platform/profile_file.h"
#include "settings/recent_list.h"
#include "settings/settings_store.h"

namespace tavimor {
namespace {

std::string findKey(int n) { return "Find" + std::to_string(n); }

}  // namespace

std::vector<std::string> rememberSearchText(std::vector<std::string> history, const std::string& text) {
  return putFirst(std::move(history), text, kRememberedSearchTexts);
}

bool searchTextStorable(const std::string& text) {
  return !text.empty() && std::none_of(text.begin(), text.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; });
}

std::vector<std::string> ReadSearchHistory(const SettingsContext& store) {
  const ProfileDocument doc = ProfileDocument::load(store.location.SettingsPath);
  std::vector<std::string> history;
  for (int n = 1; n <= kRememberedSearchTexts; ++n) {
    const std::optional<std::string> text = doc.value(kSearchResultsSection, findKey(n));
    if (!text || !searchTextStorable(*text)) continue;
    if (std::find(history.begin(), history.end(), *text) == history.end()) history.push_back(*text);
  }
  return history;
}

bool WriteSearchHistory(const SettingsContext& store, const std::vector<std::string>& history) {
  return updateSettingsFile(store, [&](ProfileDocument& doc) {
    int n = 0;
    for (const std::string& text : history)
      if (n < kRememberedSearchTexts && searchTextStorable(text))
        doc.writeString(kSearchResultsSection, findKey(++n), "\"" + text + "\"");
    while (n < kRememberedSearchTexts) doc.deleteKey(kSearchResultsSection, findKey(++n));
  });
}

const std::vector<std::string>& SearchTextHistory::texts(const SettingsContext& store) {
  if (!texts_) texts_ = ReadSearchHistory(store);
  return *texts_;
}

void SearchTextHistory::remember(const SettingsContext& store, const std::string& text) {
  texts_ = rememberSearchText(texts(store), text);
  WriteSearchHistory(store, *texts_);
}

}  // namespace tavimor
