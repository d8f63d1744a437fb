#include "pbaccess/pb_ini.h"

#include <optional>

#include "platform/file_lookup.h"
#include "platform/file_update_lock.h"
#include "platform/profile_file.h"
#include "platform/registry_store.h"
#include "platform/text/names.h"
#include "platform/text/utf.h"
#include "settings/settings_store.h"

namespace tavimor {

namespace {

constexpr const char* kAppPaths = "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";

// The lower-cased text before "\<exe>" in an App Paths default value, or empty.
std::string directoryOfExecutable(const RegistryStore& registry, const std::string& exe) {
  std::optional<std::string> path = registry.readString(RegistryRoot::LocalMachine, kAppPaths + exe, "");
  if (!path) return {};
  std::string lower = asciiLower(*path);
  size_t at = lower.find("\\" + exe);
  return at == std::string::npos ? std::string() : lower.substr(0, at);
}

// dir + "\pb.ini"; a POSIX directory (as a user may configure on Linux) gets "/pb.ini".
std::string pbIniIn(const std::string& dir) { return dir + (dir.starts_with("/") ? "/pb.ini" : "\\pb.ini"); }

}  // namespace

ProfileDocument loadPbIni(const std::string& path, int codePage) {
  ProfileDocument file = ProfileDocument::load(path);
  file.setCodePage(codePage);
  return file;
}

std::string winIniPath(const WinePrefix& prefix) {
  std::string windows = prefix.windowsDirectory();
  std::string found = findNameIgnoringCase(windows, "win.ini");
  return windows + "/" + (found.empty() ? "win.ini" : found);
}

std::string LocatePbIni(const WinePrefix& prefix, const Settings& settings) {
  RegistryStore registry(prefix);
  std::string pb6 = directoryOfExecutable(registry, "pb60.exe");
  std::string pb5 = directoryOfExecutable(registry, "pb050.exe");

  const ProfileDocument winIni = loadPbIni(winIniPath(prefix), settings.CodePage);
  std::string unversioned = winIni.readString("PowerBuilder", "initpath", "");
  std::string pb4 = winIni.readString("PowerBuilder", "initpath040", "");
  if (pb5.empty()) pb5 = winIni.readString("PowerBuilder", "initpath050", "");
  if (pb6.empty()) pb6 = winIni.readString("PowerBuilder", "initpath060", "");

  // The version found does not depend on the PBVersion setting.
  if (settings.IniPrecedence == "user") return pbIniIn(settings.IniPath);
  for (const std::string* dir : {&pb6, &pb5, &pb4, &unversioned})
    if (!dir->empty()) return pbIniIn(*dir);
  return prefix.findFile("pb.ini").value_or(std::string());
}

std::string applicationKey(const std::string& name, const std::string& library) {
  return "$" + library + "(" + name + ")";
}

void ReadStartupApplication(const SettingsContext& store, const std::string& file, std::string& name,
                            std::string& library) {
  ReadLastApplication(store, file, name, library);
}

void ReadLibraryList(const SettingsContext& store, const std::string& name, const std::string& library,
                     std::vector<std::string>& list) {
  // The choice is remembered before any library is tested.
  WriteLastApplication(store, name, library, "");  // an application of PB.INI, not of a target
  list.push_back(library);
  std::string value = loadPbIni(store.pbIniPath, store.record.settings.CodePage)
                          .readString(kPbIniApplicationSection, applicationKey(name, library), "!");
  if (value.starts_with("!")) {  // no entry: the application's own library alone
    list.push_back(library);
    return;
  }
  size_t start = 0;
  for (size_t semicolon; (semicolon = value.find(';', start)) != std::string::npos; start = semicolon + 1)
    list.push_back(value.substr(start, semicolon - start));
  if (start < value.size()) list.push_back(value.substr(start));
}

std::string cleanupQuestion(const std::string& name, const std::string& namedLibrary, bool applicationMissing) {
  // The part up to the library name (or just past it) has room for 255 characters only.
  std::string head;
  std::string tail;
  if (applicationMissing) {
    head = "The Application named \"" + name + "\" within the PBL" + "\r\n" + "named \"" + namedLibrary;
    tail =
        "\" was not found.\r\nPerhaps the application has been deleted.\r\n\r\n"
        "Would you like to remove this entry from PB.INI?";
  } else {
    head = "The PBL named \"" + namedLibrary + "\" was not found." + "\r\n" + "Perhaps the file has been " +
           "moved or deleted." + "\r\n\r\n";
    tail =
        "Note - The PowerBuilder install creates bad Library Paths for some applications (make sure entry ends "
        "with \".PBL\"). You should remove these by hand or correct them in the App Painter."
        "\r\n\r\nWould you like to remove this entry from PB.INI?";
  }
  return cutToChars(head, 255) + tail;
}

void ConfirmPbIniCleanup(UiHost& host, const std::string& pbIniPath, int codePage, const std::string& name,
                         const std::string& applicationLibrary, const std::string& namedLibrary,
                         bool applicationMissing) {
  MsgAnswer answer =
      host.messageBox(cleanupQuestion(name, namedLibrary, applicationMissing), "PB.INI Cleanup Confirmation",
                      MsgButtons::YesNo, MsgIcon::Information, MsgAnswer::No);
  if (answer != MsgAnswer::Yes) return;
  // Always the application's own entry, whichever library the question named. The file is
  // replaced at once, so the change is on disk when this returns.
  std::string error;
  FileUpdateLock lock;
  ProfileDocument pbIni;
  if (lock.acquire(pbIniPath, &error)) pbIni = ProfileDocument::load(pbIniPath, &error);
  pbIni.setCodePage(codePage);
  // Nothing to remove: the file is left alone (and a missing file is not created).
  if (error.empty() && !pbIni.deleteKey(kPbIniApplicationSection, applicationKey(name, applicationLibrary))) return;
  if (!error.empty() || !pbIni.save(pbIniPath, &error)) showMessage(host, error, "PB.INI File Error");
}

}  // namespace tavimor
