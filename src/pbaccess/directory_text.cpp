#include "pbaccess/directory_text.h"

#include <memory>
#include <optional>

#include "pbaccess/lib_entry_list.h"
#include "platform/local_time.h"

namespace tavimor {
namespace {

// The text of `line` from `at` up to the next TAB, and `at` moved past it; nothing when
// there is no TAB.
std::optional<std::string_view> nextField(std::string_view line, size_t& at) {
  size_t tab = line.find('\t', at);
  if (tab == std::string_view::npos) return std::nullopt;
  std::string_view field = line.substr(at, tab - at);
  at = tab + 1;
  return field;
}

}  // namespace

bool ParseDirectoryText(std::string_view text, int16_t libraryIndex, const std::string& libraryPath, int32_t entryType,
                        LibEntryList& list, std::vector<std::string>& duplicates) {
  size_t lineStart = 0;
  for (size_t lineEnd = text.find('\n'); lineEnd != std::string_view::npos;
       lineStart = lineEnd + 1, lineEnd = text.find('\n', lineStart)) {
    std::string_view line = text.substr(lineStart, lineEnd - lineStart);
    size_t at = 0;
    std::optional<std::string_view> name = nextField(line, at);
    std::optional<std::string_view> date = nextField(line, at);
    std::optional<std::string_view> comment = nextField(line, at);
    if (!name || !date || !comment || name->empty()) return false;
    // Names are kept whole: a cut would merge two entries whose names begin alike.
    if (list.find(*name)) {
      duplicates.push_back(std::string(*name) + " in " + libraryPath);
      continue;
    }
    std::optional<DateTime> modified = parseDateTime(std::string(*date));
    if (!modified) return false;
    auto record = std::make_unique<TLibEntryInfo>();
    record->LibraryIndex = libraryIndex;
    record->EntryType = entryType;
    record->Name = std::string(*name);
    record->Modified = *modified;
    if (!comment->empty()) record->Comment = std::string(*comment);
    list.add(std::string(*name), std::move(record));
  }
  return true;
}

}  // namespace tavimor
