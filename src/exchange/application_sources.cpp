/*
 * Reads the sources of a library list in two passes: the first lists the entries and settles which
 * library supplies each name, the second exports them. Knowing the total before the first export
 * is what lets progress be reported. A library or entry that fails is noted and the rest go on.
 */
#include "exchange/application_sources.h"

#include <unordered_set>

#include "exchange/source_file_names.h"
#include "orca/orca_api.h"
#include "platform/text/names.h"

namespace tavimor {
ApplicationSources readApplicationSources(LibrarySource& source, const std::vector<std::string>& libraries,
                                          const std::function<bool(const SourceEntry&)>& wanted,
                                          const std::function<bool(std::size_t, std::size_t)>& progress) {
  ApplicationSources result;
  std::vector<SourceEntry> entries;
  NameSet names;
  for (const std::string& library : libraries) {
    std::vector<SourceEntry> listed;
    if (const std::int32_t rc = source.list(library, listed); rc != PBORCA_OK) {
      result.Failed.push_back(library + ": the library cannot be read (ORCA result " + std::to_string(rc) + ")");
      continue;
    }
    for (SourceEntry& entry : listed) {
      // Filtered before the name is recorded, so an entry that is not wanted does not hide a later
      // library's wanted namesake.
      if (entryExtension(entry.EntryType).empty() || (wanted && !wanted(entry))) continue;
      if (names.insert(entry.Name).second) entries.push_back(std::move(entry));
    }
  }
  result.Objects.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (progress && !progress(i, entries.size())) {
      result.Cancelled = true;
      break;
    }
    ObjectSource object{std::move(entries[i]), {}};
    if (const std::int32_t rc = source.exportSource(object.Entry, object.Text); rc != PBORCA_OK) {
      // A later library's namesake was already dropped, so it does not stand in for an entry that
      // fails here.
      result.Failed.push_back(object.Entry.Name + " in " + object.Entry.Library + ": the export failed (ORCA result " +
                              std::to_string(rc) + ")");
      continue;
    }
    result.Objects.push_back(std::move(object));
  }
  return result;
}

void showLibrariesAs(ApplicationSources& sources, const std::vector<std::string>& localPaths,
                     const std::vector<std::string>& shownNames) {
  for (ObjectSource& object : sources.Objects)
    for (std::size_t i = 0; i < localPaths.size() && i < shownNames.size(); ++i)
      if (object.Entry.Library == localPaths[i]) {
        object.Entry.Library = shownNames[i];
        // Without the break, a shown name equal to a later local path would be replaced a second
        // time.
        break;
      }
}

}  // namespace tavimor
