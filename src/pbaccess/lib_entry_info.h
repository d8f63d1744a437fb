#pragma once
// One library entry as read from a library directory. The library access owns these
// records; the load pipeline copies them into the model objects that replace them.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/local_time.h"

namespace tavimor {

struct TLibEntryInfo {
  int16_t LibraryIndex = 0;            // position in the controller's Libraries, from 1
  DateTime Modified = 0;               // local time stamp; filled by an export with information
  int32_t EntrySize = 0;               // compiled object size; filled with information
  int32_t SourceSize = 0;              // source size; filled with information
  int32_t EntryType = 0;               // ORCA entry type code
  std::string Name;                    // the whole entry name; filled at every export
  std::optional<std::string> Comment;  // library comment, none when empty; filled with information
};

}  // namespace tavimor
