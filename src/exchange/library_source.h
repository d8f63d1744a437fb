#pragma once
// The source entries of whole libraries, for the tools that take an application out: every
// entry a library lists (DataWindows, queries and projects too, which a load does not read),
// and the exported text of one. Reached through the ORCA library's own functions, so a
// failure is a result code for the caller to report, never a message box.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tavimor {

struct SourceEntry {
  std::string Library;  // the library's local path
  std::string Name;
  std::int32_t EntryType = 0;
  std::string Comment;
  std::int64_t Modified = 0;  // seconds since 1970 UTC
};

class LibrarySource {
 public:
  virtual ~LibrarySource() = default;
  // Appends every entry of the library, in the order the library lists them; the ORCA
  // result code.
  virtual std::int32_t list(const std::string& library, std::vector<SourceEntry>& entries) = 0;
  // The entry's source as the library stores it (UTF-8, no export header lines); the ORCA
  // result code.
  virtual std::int32_t exportSource(const SourceEntry& entry, std::string& text) = 0;
};

// The ORCA library `dllName` from the executable's directory with a session of its own;
// null with the reason in *error when it cannot be bound.
std::unique_ptr<LibrarySource> openOrcaLibrarySource(const std::string& dllName, int codePage, std::string* error);

}  // namespace tavimor
