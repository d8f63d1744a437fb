#pragma once
// The texts Find in Application remembers: the last ten searched, most recent first, kept
// in the Search Results window's section of the settings file (keys Find1 ... Find10) so
// that they come back at the next start.
//
// Each text is written between double quotes, so its leading and trailing blanks, its
// quotes and an "=" or ";" it holds are read back as they were. A text holding a line
// break or another control character cannot stand on one line of the file: it is
// remembered for the session but not written.

#include <optional>
#include <string>
#include <vector>

#include "settings/settings_record.h"

namespace tavimor {

inline constexpr int kRememberedSearchTexts = 10;
inline constexpr const char* kSearchResultsSection = "TwSearchResults";

// The history with text put first, without repeats (letter case counts), at most ten texts.
std::vector<std::string> rememberSearchText(std::vector<std::string> history, const std::string& text);

// Whether a text can be written to the settings file and read back unchanged.
bool searchTextStorable(const std::string& text);

// The texts of the settings file, in order; empty and unreadable entries are left out.
std::vector<std::string> ReadSearchHistory(const SettingsContext& store);

// Writes the storable texts of the history as Find1, Find2, ... and removes the keys after
// them, in one safe replacement. Returns false (after the message) when the write was refused.
bool WriteSearchHistory(const SettingsContext& store, const std::vector<std::string>& history);

// The texts Find in Application offers during a session: read from the settings file at the
// first search and kept from then on; each text searched comes first and the list is written
// back at once.
class SearchTextHistory {
 public:
  const std::vector<std::string>& texts(const SettingsContext& store);
  void remember(const SettingsContext& store, const std::string& text);

 private:
  std::optional<std::vector<std::string>> texts_;
};

}  // namespace tavimor
