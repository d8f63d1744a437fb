#pragma once
// The two ways Registry Update changes the registry of the Wine prefix. While a Wine server
// owns the registry the writes go through Wine's own tools ("wine reg add", "wine regedit");
// otherwise the registry store writes system.reg itself, so that Wine is not started (on a
// directory Wine has not set up as a prefix, starting it would set one up there).
// Every program is started with an argument vector, so paths with blanks stay whole, and one
// that has not ended within its deadline is stopped and counts as failed.

#include <chrono>
#include <memory>
#include <string>

#include "platform/registry_store.h"
#include "platform/wine_prefix.h"

namespace tavimor {

class RegistryWriter {
 public:
  virtual ~RegistryWriter() = default;
  // Creates a key below HKEY_LOCAL_MACHINE when it is missing.
  virtual RegistryStatus createKey(const std::string& path) = 0;
  // Writes a string value of a key below HKEY_LOCAL_MACHINE, creating the key.
  virtual RegistryStatus writeString(const std::string& path, const std::string& name, const std::string& value) = 0;
  // Imports a registry file.
  virtual RegistryStatus importFile(const std::string& regFilePath) = 0;
};

// Writes through the registry store.
class StoreRegistryWriter : public RegistryWriter {
 public:
  explicit StoreRegistryWriter(RegistryStore& store) : store_(store) {}
  RegistryStatus createKey(const std::string& path) override;
  RegistryStatus writeString(const std::string& path, const std::string& name, const std::string& value) override;
  RegistryStatus importFile(const std::string& regFilePath) override;

 private:
  RegistryStore& store_;
};

// Writes through Wine's tools, run as `wineProgram` with WINEPREFIX set to the prefix.
class WineRegistryWriter : public RegistryWriter {
 public:
  static constexpr std::chrono::seconds kWineToolDeadline{30};

  WineRegistryWriter(std::string wineProgram, WinePrefix prefix)
      : wineProgram_(std::move(wineProgram)), prefix_(std::move(prefix)) {}
  RegistryStatus createKey(const std::string& path) override;
  RegistryStatus writeString(const std::string& path, const std::string& name, const std::string& value) override;
  RegistryStatus importFile(const std::string& regFilePath) override;

 private:
  RegistryStatus runWine(const std::vector<std::string>& arguments);

  std::string wineProgram_;
  WinePrefix prefix_;
};

// Wine's tools while a Wine server runs for the prefix and "wine" is on the path, else the
// registry store (which refuses to write while a server runs).
std::unique_ptr<RegistryWriter> makeRegistryWriter(RegistryStore& store, const WinePrefix& prefix);

}  // namespace tavimor
