#include "browser/datawindow_catalog.h"

#include <algorithm>

#include "browser/controller.h"
#include "datawindow/datawindow_reader.h"
#include "platform/text/names.h"

namespace tavimor {

void listDataWindows(TController& controller) {
  controller.DataWindows.clear();
  controller.DataWindowUses.reset();
  if (!controller.Orca) return;
  for (const LibEntryList::Item& item : controller.Orca->dataWindows().items()) {
    DataWindowEntry entry;
    entry.Name = item.name;
    const size_t index = static_cast<size_t>(std::max<int16_t>(item.info->LibraryIndex, 0));
    if (index < controller.Libraries.size()) entry.Library = controller.Libraries[index];
    entry.Comment = item.info->Comment.value_or(std::string());
    entry.Modified = item.info->Modified;
    controller.DataWindows.push_back(std::move(entry));
  }
  std::sort(controller.DataWindows.begin(), controller.DataWindows.end(),
            [](const DataWindowEntry& a, const DataWindowEntry& b) { return NameLess()(a.Name, b.Name); });
}

DataWindowEntry* findDataWindow(TController& controller, const std::string& name) {
  auto it = std::lower_bound(
      controller.DataWindows.begin(), controller.DataWindows.end(), name,
      [](const DataWindowEntry& entry, const std::string& key) { return NameLess()(entry.Name, key); });
  return it != controller.DataWindows.end() && sameName(it->Name, name) ? &*it : nullptr;
}

DataWindowEntry* OpenDataWindow(TController& controller, const std::string& name) {
  DataWindowEntry* entry = findDataWindow(controller, name);
  if (!entry || entry->Read || !controller.Orca) return entry;
  const size_t damagedBefore = controller.DamagedEntries.size();
  entry->Exported = controller.Orca->ExportDataWindow(entry->Name, entry->Source);
  if (!entry->Exported && controller.DamagedEntries.size() > damagedBefore) {
    // Skipped as damaged without a word: said here, and not left among the load's damaged entries.
    showMessage(controller.host(), "This entry could not be read:\r\n" + controller.DamagedEntries.back(),
                "Damaged Entries");
    controller.DamagedEntries.resize(damagedBefore);
  }
  entry->Read = true;
  if (entry->Exported) entry->Model = readDataWindow(entry->Source);
  return entry;
}

}  // namespace tavimor
