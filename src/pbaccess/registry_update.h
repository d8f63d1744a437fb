#pragma once
// Registry Update (the Preferences dialog's button): an App Path entry for Tavimor listing its
// own directory and PowerBuilder's, and the registration of the automation server from its
// .reg file, each after the user's confirmation.

#include <string>

#include "pbaccess/registry_writer.h"
#include "platform/registry_store.h"
#include "platform/ui_host.h"
#include "settings/settings_record.h"

namespace tavimor {

struct RegistryUpdateContext {
  UiHost& host;
  const SettingsLocation& location;  // ExeBaseName, ExeDirectory, SettingsDirectory
  const RegistryStore& registry;     // what is read
  RegistryWriter& writer;            // what writes
  std::string pbVersion;             // the text of the dialog's PB Version box: "4", "5" or "6"
};

// The server files' stem: "tavimor5" for version "5", else "tavimor6".
std::string oleServerStem(const std::string& pbVersion);

// Copies the server's .reg, .pbd and .tlb files of `stem` from the executable's directory
// into the settings directory where they are missing there (creating it).
void provideServerFiles(const SettingsLocation& location, const std::string& stem);

void RegistryUpdateClick(RegistryUpdateContext& context);

}  // namespace tavimor
