#include "pbaccess/registry_writer.h"

#include "platform/child_process.h"
#include "platform/reg_file.h"
#include "platform/safe_file.h"

namespace tavimor {

RegistryStatus StoreRegistryWriter::createKey(const std::string& path) {
  return store_.createKey(RegistryRoot::LocalMachine, path);
}

RegistryStatus StoreRegistryWriter::writeString(const std::string& path, const std::string& name,
                                                const std::string& value) {
  RegistryKey key;
  if (RegistryStatus status = store_.createKey(RegistryRoot::LocalMachine, path, &key); !status) return status;
  return store_.writeString(key, name, value);
}

namespace {

// The keys a registry file creates; a failure when it cannot be read or parsed.
RegistryStatus readRegFileKeys(const std::string& regFilePath, std::vector<RegistryImportKey>& keys) {
  std::string text;
  std::string error;
  if (readWholeFile(regFilePath, text, &error) != ReadStatus::Ok)
    return RegistryStatus::failure(error.empty() ? regFilePath + " does not exist." : error);
  std::optional<std::vector<RegistryImportKey>> parsed = parseRegFile(text, &error);
  if (!parsed) return RegistryStatus::failure(error);
  keys = std::move(*parsed);
  return {};
}

std::string wineKeyName(const RegistryImportKey& key) {
  return (key.root == RegistryRoot::ClassesRoot ? "HKCR\\" : "HKLM\\") + key.path;
}

}  // namespace

RegistryStatus StoreRegistryWriter::importFile(const std::string& regFilePath) {
  std::vector<RegistryImportKey> keys;
  if (RegistryStatus status = readRegFileKeys(regFilePath, keys); !status) return status;
  return store_.importKeys(keys);
}

RegistryStatus WineRegistryWriter::runWine(const std::vector<std::string>& arguments) {
  std::vector<std::string> command{wineProgram_};
  command.insert(command.end(), arguments.begin(), arguments.end());
  const std::optional<ProgramOutput> result =
      runProgramOutput(command, {{"WINEPREFIX", prefix_.directory()}, {"WINEDEBUG", std::string("-all")}},
                       std::chrono::steady_clock::now() + kWineToolDeadline);
  if (result && result->exitStatus == 0) return {};
  return RegistryStatus::failure(wineProgram_ + " " + arguments.front() + " failed.");
}

RegistryStatus WineRegistryWriter::createKey(const std::string& path) {
  return runWine({"reg", "add", "HKLM\\" + path, "/f"});
}

RegistryStatus WineRegistryWriter::writeString(const std::string& path, const std::string& name,
                                               const std::string& value) {
  return runWine({"reg", "add", "HKLM\\" + path, "/v", name, "/t", "REG_SZ", "/d", value, "/f"});
}

// "wine regedit" ends with status 0 even when it could not read the file, so the import
// counts as done only when every key of the file is there afterwards.
RegistryStatus WineRegistryWriter::importFile(const std::string& regFilePath) {
  std::vector<RegistryImportKey> keys;
  if (RegistryStatus status = readRegFileKeys(regFilePath, keys); !status) return status;
  if (RegistryStatus status = runWine({"regedit", regFilePath}); !status) return status;
  for (const RegistryImportKey& key : keys) {
    if (!runWine({"reg", "query", wineKeyName(key)}))
      return RegistryStatus::failure(wineProgram_ + " regedit did not write the key " + wineKeyName(key) + " of " +
                                     regFilePath + ".");
  }
  return {};
}

std::unique_ptr<RegistryWriter> makeRegistryWriter(RegistryStore& store, const WinePrefix& prefix) {
  if (store.serverRunning()) {
    if (std::optional<std::string> wine = findProgram("wine"))
      return std::make_unique<WineRegistryWriter>(*wine, prefix);
  }
  return std::make_unique<StoreRegistryWriter>(store);
}

}  // namespace tavimor
