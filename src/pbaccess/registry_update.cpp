#include "pbaccess/registry_update.h"

#include <filesystem>
#include <optional>

#include "platform/file_update_lock.h"
#include "platform/profile_file.h"

namespace tavimor {
namespace {

const std::string kAppPaths = "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";

// A registry refusal: reported, and the remaining steps are skipped.
struct RegistryRefused {};

void require(const RegistryStatus& status) {
  if (!status) throw RegistryRefused{};
}

bool confirmed(UiHost& host, const std::string& text) {
  return host.messageBox(text, "Update Registry", MsgButtons::OkCancel, MsgIcon::Question, MsgAnswer::Cancel) ==
         MsgAnswer::Ok;
}

std::string pbExecutable(const std::string& pbVersion) {
  if (pbVersion == "4") return "pb040.exe";
  if (pbVersion == "5") return "PB050.EXE";
  return "pb60.exe";
}

std::string withoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string doubledBackslashes(const std::string& path) {
  std::string result;
  for (char c : path) {
    result.push_back(c);
    if (c == '\\') result.push_back('\\');
  }
  return result;
}

void updateAppPath(RegistryUpdateContext& context, const std::string& appKey) {
  std::string path = withoutTrailingSlash(context.location.ExeDirectory) + ";";
  std::optional<std::string> pbPath =
      context.registry.readString(RegistryRoot::LocalMachine, kAppPaths + pbExecutable(context.pbVersion), "path");
  // An absent PowerBuilder App Path adds nothing, rather than an empty entry.
  if (pbPath && !pbPath->empty()) path += *pbPath + (pbPath->ends_with(";") ? "" : ";");
  require(context.writer.writeString(appKey, "path", path));
  showMessage(context.host, "App Path update complete.", "Registry Updated", MsgIcon::Information);
}

// Fills in the server's file paths in its .reg file and imports it; false when the file is
// missing, names no class id or cannot be written.
bool registerServer(RegistryUpdateContext& context) {
  const std::string stem = oleServerStem(context.pbVersion);
  provideServerFiles(context.location, stem);
  const std::string directory = context.location.SettingsDirectory;
  const std::string regFile = directory + stem + ".reg";
  if (!std::filesystem::is_regular_file(regFile)) return false;
  std::string error;
  FileUpdateLock lock;
  if (!lock.acquire(regFile, &error)) return false;
  ProfileDocument document = ProfileDocument::load(regFile, &error);
  if (!error.empty()) return false;
  const std::string clsid = document.readString("HKEY_CLASSES_ROOT\\" + stem + "\\CLSID", "@", "!");
  if (clsid == "!") return false;
  const std::string typelib = document.readString("HKEY_CLASSES_ROOT\\CLSID\\" + clsid + "\\TypeLib", "@", "!");
  document.writeString("HKEY_CLASSES_ROOT\\CLSID\\" + clsid + "\\PowerBuilder\\LibraryList", "@",
                       "\"" + doubledBackslashes(directory + stem + ".pbd") + "\"");
  document.writeString("HKEY_CLASSES_ROOT\\TypeLib\\" + typelib + "\\1.0\\9\\Win32", "@",
                       "\"" + doubledBackslashes(directory + stem + ".tlb") + "\"");
  if (!document.save(regFile)) return false;
  lock.release();
  require(context.writer.importFile(regFile));
  return true;
}

}  // namespace

std::string oleServerStem(const std::string& pbVersion) { return pbVersion == "5" ? "tavimor5" : "tavimor6"; }

void provideServerFiles(const SettingsLocation& location, const std::string& stem) {
  namespace fs = std::filesystem;
  std::error_code ignored;
  fs::create_directories(location.SettingsDirectory, ignored);
  for (const char* extension : {".reg", ".pbd", ".tlb"}) {
    const fs::path target = fs::path(location.SettingsDirectory) / (stem + extension);
    const fs::path source = fs::path(location.ExeDirectory) / (stem + extension);
    if (!fs::exists(target, ignored) && fs::is_regular_file(source, ignored)) fs::copy_file(source, target, ignored);
  }
}

void RegistryUpdateClick(RegistryUpdateContext& context) {
  UiHost& host = context.host;
  try {
    const std::string appKey = kAppPaths + context.location.ExeBaseName + ".exe";
    require(context.writer.createKey(appKey));
    bool changed = false;
    if (confirmed(host,
                  "Tavimor will create an App Path entry for itself in the Registry to enable access to the "
                  "PowerBuilder environment.")) {
      updateAppPath(context, appKey);
      changed = true;
    }
    if (confirmed(host,
                  "Tavimor will now register the OLE automation server to enable access to your application "
                  "PBL's.") &&
        context.pbVersion != "4") {
      if (registerServer(context)) {
        changed = true;
        showMessage(host, "OLE automation registration complete.", "Registry Updated", MsgIcon::Information);
      } else {
        showMessage(host, "Tavimor was unable to find the Registry file... Tavimor5.reg or Tavimor6.reg.",
                    "OLE Automation Failed");
      }
    }
    if (changed)
      showMessage(host, "Registry Update complete, please shutdown then restart Tavimor.", "Registry Update Complete",
                  MsgIcon::Information);
  } catch (const RegistryRefused&) {
    showMessage(host, "Tavimor was unable to update the Registry. Perhaps you do not have Registry update authority.",
                "Registry Update Failed");
  }
}

}  // namespace tavimor
