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

RegistryStatus StoreRegistryWriter::importFile(const std::string& regFilePath) {
  std::string text;
  std::string error;
  if (readWholeFile(regFilePath, text, &error) != ReadStatus::Ok)
    return RegistryStatus::failure(error.empty() ? regFilePath + " does not exist." : error);
  std::optional<std::vector<RegistryImportKey>> keys = parseRegFile(text, &error);
  if (!keys) return RegistryStatus::failure(error);
  return store_.importKeys(*keys);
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

RegistryStatus WineRegistryWriter::importFile(const std::string& regFilePath) {
  return runWine({"regedit", regFilePath});
}

std::unique_ptr<RegistryWriter> makeRegistryWriter(RegistryStore& store, const WinePrefix& prefix) {
  if (store.serverRunning()) {
    if (std::optional<std::string> wine = findProgram("wine"))
      return std::make_unique<WineRegistryWriter>(*wine, prefix);
  }
  return std::make_unique<StoreRegistryWriter>(store);
}

}  // namespace tavimor
