// Registry Update: the App Path entry, the server's registration from its .reg file, and both
// routes of writing (the registry store, Wine's tools).

#include "pbaccess/registry_update.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "pbaccess/ole_server.h"
#include "pbaccess/registry_writer.h"
#include "platform/profile_file.h"
#include "platform/reg_file.h"
#include "support/fake_wine_server.h"
#include "support/recording_ui_host.h"
#include "support/scratch_dir.h"

namespace tavimor {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;

const std::string kAppPaths = "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";

class RegistryUpdateTest : public ::testing::Test {
 protected:
  RegistryUpdateTest() {
    fs::create_directories(dir.file("program dir"));
    location.ExeBaseName = "tavimor";
    location.ExeDirectory = dir.file("program dir") + "/";
    location.SettingsDirectory = dir.file("my settings") + "/";
    dir.write("system.reg", "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win32\n");
  }

  // The server files the build writes beside the programs, as an installation has them.
  void installServerFiles() {
    for (const char* file : {"tavimor5.reg", "tavimor5.pbd", "tavimor5.tlb", "tavimor6.reg"})
      fs::copy_file(fs::path(TAVIMOR_BIN_DIR) / file, fs::path(location.ExeDirectory) / file);
  }

  void setPbAppPath(const std::string& exe, const std::string& path) {
    RegistryKey key;
    ASSERT_TRUE(registry.createKey(RegistryRoot::LocalMachine, kAppPaths + exe, &key));
    ASSERT_TRUE(registry.writeString(key, "Path", path));
  }

  void run(const std::string& version, std::vector<MsgAnswer> answers, RegistryWriter* writer = nullptr) {
    host.answers.assign(answers.begin(), answers.end());
    StoreRegistryWriter storeWriter(registry);
    RegistryUpdateContext context{host, location, registry, writer ? *writer : storeWriter, version};
    RegistryUpdateClick(context);
  }

  std::optional<std::string> appPath() const {
    return registry.readString(RegistryRoot::LocalMachine, kAppPaths + "tavimor.exe", "path");
  }

  std::vector<std::string> captions() const {
    std::vector<std::string> result;
    for (const auto& message : host.messages) result.push_back(message.caption);
    return result;
  }

  ScratchDir dir;
  testing::RecordingUiHost host;
  SettingsLocation location;
  RegistryStore registry{WinePrefix(dir.path()), dir.file("tmp")};
};

struct AppPathCase {
  const char* version;
  const char* pbExe;
  const char* pbPath;  // null: none registered
  const char* expectedTail;
};

class AppPathTest : public RegistryUpdateTest, public ::testing::WithParamInterface<AppPathCase> {};

TEST_P(AppPathTest, TheAppPathIsOurDirectoryThenPowerBuildersEndedByASemicolon) {
  if (GetParam().pbPath) setPbAppPath(GetParam().pbExe, GetParam().pbPath);
  run(GetParam().version, {MsgAnswer::Ok, MsgAnswer::Cancel});
  EXPECT_EQ(appPath(), dir.file("program dir") + ";" + GetParam().expectedTail);
  EXPECT_EQ(captions(), (std::vector<std::string>{"Update Registry", "Registry Updated", "Update Registry",
                                                  "Registry Update Complete"}));
  EXPECT_EQ(host.messages[0].buttons, MsgButtons::OkCancel);
  EXPECT_EQ(host.messages[0].defaultButton, MsgAnswer::Cancel);
  EXPECT_EQ(host.messages[1].text, "App Path update complete.");
  EXPECT_EQ(host.messages[3].text, "Registry Update complete, please shutdown then restart Tavimor.");
}

INSTANTIATE_TEST_SUITE_P(
    Versions, AppPathTest,
    ::testing::Values(AppPathCase{"5", "PB050.EXE", "C:\\PB5", "C:\\PB5;"},
                      AppPathCase{"5", "PB050.EXE", "C:\\PB5;C:\\PB5\\SYS;", "C:\\PB5;C:\\PB5\\SYS;"},
                      AppPathCase{"6", "pb60.exe", "C:\\PB6", "C:\\PB6;"},
                      AppPathCase{"4", "pb040.exe", "C:\\PB4", "C:\\PB4;"}, AppPathCase{"6", "pb60.exe", nullptr, ""}));

TEST_F(RegistryUpdateTest, RegistersTheServerOfTheVersionFromItsRegFileInTheSettingsDirectory) {
  installServerFiles();
  run("5", {MsgAnswer::Cancel, MsgAnswer::Ok});
  EXPECT_EQ(captions(), (std::vector<std::string>{"Update Registry", "Update Registry", "Registry Updated",
                                                  "Registry Update Complete"}));
  EXPECT_EQ(host.messages[2].text, "OLE automation registration complete.");
  EXPECT_EQ(appPath(), std::nullopt);  // the App Path was declined; its key exists

  // The version's files were copied and the .reg file names the .pbd and .tlb beside it.
  const std::string regFile = location.SettingsDirectory + "tavimor5.reg";
  for (const char* file : {"tavimor5.reg", "tavimor5.pbd", "tavimor5.tlb"})
    EXPECT_TRUE(fs::exists(location.SettingsDirectory + file)) << file;
  EXPECT_FALSE(fs::exists(location.SettingsDirectory + "tavimor6.reg"));
  ProfileDocument reg = ProfileDocument::load(regFile);
  const std::string clsid = reg.readString("HKEY_CLASSES_ROOT\\Tavimor5\\CLSID", "@", "");
  EXPECT_EQ(reg.readString("HKEY_CLASSES_ROOT\\CLSID\\" + clsid + "\\PowerBuilder\\LibraryList", "@", ""),
            location.SettingsDirectory + "tavimor5.pbd");

  // The registry now starts our server under the name.
  std::optional<std::vector<std::string>> command =
      registeredServerCommand(registry, WinePrefix(dir.path()), "Tavimor5");
  ASSERT_TRUE(command);
  EXPECT_EQ(fs::path(command->front()).filename(), "tavimor-oleserver");
  EXPECT_EQ(registry.readString(RegistryRoot::ClassesRoot, "CLSID\\" + clsid + "\\PowerBuilder\\LibraryList", ""),
            location.SettingsDirectory + "tavimor5.pbd");
}

TEST_F(RegistryUpdateTest, VersionFourRegistersNothing) {
  installServerFiles();
  run("4", {MsgAnswer::Cancel, MsgAnswer::Ok});
  EXPECT_EQ(captions(), (std::vector<std::string>{"Update Registry", "Update Registry"}));
  EXPECT_FALSE(fs::exists(location.SettingsDirectory + "tavimor5.reg"));
}

TEST_F(RegistryUpdateTest, AMissingOrClasslessRegFileIsReportedInsteadOfCompletion) {
  run("6", {MsgAnswer::Cancel, MsgAnswer::Ok});  // nothing installed
  EXPECT_EQ(captions(), (std::vector<std::string>{"Update Registry", "Update Registry", "OLE Automation Failed"}));
  EXPECT_EQ(host.messages[2].text, "Tavimor was unable to find the Registry file... Tavimor5.reg or Tavimor6.reg.");

  host.messages.clear();
  fs::create_directories(location.SettingsDirectory);
  dir.write("my settings/tavimor6.reg", "REGEDIT4\r\n\r\n[HKEY_CLASSES_ROOT\\Tavimor6]\r\n");
  run("6", {MsgAnswer::Cancel, MsgAnswer::Ok});
  EXPECT_EQ(captions(), (std::vector<std::string>{"Update Registry", "Update Registry", "OLE Automation Failed"}));
  EXPECT_FALSE(registry.openKey(RegistryRoot::ClassesRoot, "Tavimor6"));
}

TEST_F(RegistryUpdateTest, ARefusedRegistryWriteStopsWithTheFailureMessage) {
  const std::string before = ScratchDir::read(registry.filePath());
  fs::permissions(registry.filePath(), fs::perms::owner_read);
  run("6", {MsgAnswer::Ok, MsgAnswer::Ok});
  EXPECT_EQ(captions(), std::vector<std::string>{"Registry Update Failed"});
  EXPECT_EQ(host.messages[0].text,
            "Tavimor was unable to update the Registry. Perhaps you do not have Registry update authority.");
  EXPECT_EQ(ScratchDir::read(registry.filePath()), before);
}

TEST_F(RegistryUpdateTest, WithWineTheWritesGoThroughWinesToolsWithWholeArguments) {
  installServerFiles();
  // A stand-in for wine that logs its prefix and each argument on a line of its own.
  const std::string log = dir.file("wine.log");
  const std::string wine =
      dir.write("wine", "#!/bin/sh\necho \"prefix=$WINEPREFIX\" >> '" + log +
                            "'\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + log + "'; done\n");
  fs::permissions(wine, fs::perms::owner_all);
  WineRegistryWriter writer(wine, WinePrefix(dir.path()));
  run("6", {MsgAnswer::Ok, MsgAnswer::Ok, MsgAnswer::Ok}, &writer);  // the information box takes an answer too
  EXPECT_EQ(captions(), (std::vector<std::string>{"Update Registry", "Registry Updated", "Update Registry",
                                                  "Registry Updated", "Registry Update Complete"}));
  const std::string key = "HKLM\\" + kAppPaths + "tavimor.exe";
  const std::string prefix = "prefix=" + dir.path() + "\n";
  // After the import, a query of each key of the file.
  const std::string regFile = location.SettingsDirectory + "tavimor6.reg";
  std::string queries;
  const std::optional<std::vector<RegistryImportKey>> keys = parseRegFile(ScratchDir::read(regFile));
  ASSERT_TRUE(keys && !keys->empty());
  for (const RegistryImportKey& imported : *keys)
    queries += prefix + "reg\nquery\n" + (imported.root == RegistryRoot::ClassesRoot ? "HKCR\\" : "HKLM\\") +
               imported.path + "\n";
  EXPECT_EQ(ScratchDir::read(log), prefix + "reg\nadd\n" + key + "\n/f\n" + prefix + "reg\nadd\n" + key +
                                       "\n/v\npath\n/t\nREG_SZ\n/d\n" + dir.file("program dir") + ";\n/f\n" + prefix +
                                       "regedit\n" + regFile + "\n" + queries);
}

// Starting Wine on a prefix it has not set up would set one up there, so Wine's tools are
// used only while a Wine server owns the registry and the store cannot write it.
TEST_F(RegistryUpdateTest, WinesToolsAreUsedOnlyWhileAWineServerOwnsTheRegistry) {
  fs::create_directories(dir.file("bin"));
  const std::string wine = dir.write("bin/wine", "#!/bin/sh\nexit 0\n");
  fs::permissions(wine, fs::perms::owner_all);
  const char* path = std::getenv("PATH");
  const std::string savedPath = path ? path : "";
  setenv("PATH", dir.file("bin").c_str(), 1);
  const WinePrefix prefix(dir.path());
  RegistryStore idle(prefix, dir.file("tmp"));
  const bool storeWhileIdle = dynamic_cast<StoreRegistryWriter*>(makeRegistryWriter(idle, prefix).get()) != nullptr;
  testing::FakeWineServer server(dir.path(), dir.file("tmp"));
  const bool wineWhileServing = dynamic_cast<WineRegistryWriter*>(makeRegistryWriter(idle, prefix).get()) != nullptr;
  setenv("PATH", "/nonexistent", 1);
  const bool storeWithoutWine = dynamic_cast<StoreRegistryWriter*>(makeRegistryWriter(idle, prefix).get()) != nullptr;
  setenv("PATH", savedPath.c_str(), 1);
  ASSERT_TRUE(server.listening());
  EXPECT_TRUE(storeWhileIdle);
  EXPECT_TRUE(wineWhileServing);
  EXPECT_TRUE(storeWithoutWine) << "which then refuses to write";
}

TEST_F(RegistryUpdateTest, AWineToolThatFailsIsARegistryFailure) {
  const std::string wine = dir.write("wine", "#!/bin/sh\nexit 1\n");
  fs::permissions(wine, fs::perms::owner_all);
  WineRegistryWriter writer(wine, WinePrefix(dir.path()));
  run("6", {MsgAnswer::Ok, MsgAnswer::Ok}, &writer);
  EXPECT_EQ(captions(), std::vector<std::string>{"Registry Update Failed"});
}

// "wine regedit" reports success when it did not find the file: the keys must be there.
TEST_F(RegistryUpdateTest, AnImportThatLeftNoKeysIsNotReportedDone) {
  installServerFiles();
  const std::string wine = dir.write("wine", "#!/bin/sh\n[ \"$1 $2\" = \"reg query\" ] && exit 1\nexit 0\n");
  fs::permissions(wine, fs::perms::owner_all);
  WineRegistryWriter writer(wine, WinePrefix(dir.path()));
  const RegistryStatus status = writer.importFile(location.ExeDirectory + "/tavimor6.reg");
  EXPECT_FALSE(status);
  EXPECT_NE(status.error.find("regedit did not write the key HKCR\\"), std::string::npos) << status.error;
  EXPECT_FALSE(writer.importFile(dir.file("missing.reg"))) << "no file, nothing imported";
}

}  // namespace
}  // namespace tavimor
