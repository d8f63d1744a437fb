#include "browser/application_selection.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "browser/controller.h"
#include "browser/step_dispatcher.h"
#include "browser/target_selection.h"
#include "pbaccess/pb_ini.h"
#include "pbaccess/select_app_items.h"
#include "platform/command_names.h"
#include "platform/profile_file.h"
#include "platform/text/names.h"
#include "settings/settings_store.h"

namespace tavimor {

namespace {

constexpr const char* kRefreshCommands[] = {command::RefreshApplication1, command::tbRefreshBtn};

void enableRefresh(BrowserHost& host, bool enabled) {
  for (const char* name : kRefreshCommands) host.setCommandEnabled(name, enabled);
}

// The selection among targets, which needs nothing of PB.INI: a target or workspace asked
// for, the last one at start-up ("last" with a LastTarget), else the targets offered so
// far. False when the selection is PB.INI's.
bool beginTargetSelection(TController& controller, bool firstSelection) {
  AppState& state = controller.state;
  const std::string lastTarget = firstSelection && controller.settings.StartUpOption == "last"
                                     ? ReadLastTarget(controller.settingsContext())
                                     : std::string();
  if (state.PendingTargetFile.empty() && lastTarget.empty() && state.TargetSource.empty()) return false;
  enableRefresh(controller.host(), false);
  state.FirstSelection = false;
  if (!state.PendingTargetFile.empty()) {
    OpenTargetFile(controller, std::exchange(state.PendingTargetFile, {}));
  } else if (!lastTarget.empty()) {
    OpenLastTarget(controller, lastTarget);
  } else {
    controller.host().openSelectApplicationPane();
  }
  return true;
}

}  // namespace

bool libraryExists(const TController& controller, const std::string& library) {
  std::error_code ec;
  std::string local = controller.Prefix.toLocalPath(library);
  return !local.empty() && std::filesystem::exists(local, ec);
}

void BeginApplicationSelection(TController& controller, bool firstSelection) {
  AppState& state = controller.state;
  BrowserHost& host = controller.host();
  if (state.Busy) return;
  if (!state.LibraryAccessReady) {
    showMessage(host, "The ORCA DLL must be successfully loaded prior or proceeding in Tavimor.",
                "ORCA LoadLibrary Failed");
    return;
  }
  controller.discardObjectModel();
  controller.ObjectManager = std::make_unique<TObjectManager>();

  if (beginTargetSelection(controller, firstSelection)) return;

  std::string pbIni = LocatePbIni(controller.Prefix, controller.settings);
  if (pbIni.empty()) {
    showMessage(host, "The PB.INI file could not be found.", "PB.INI File Missing");
    return;
  }
  if (pbIni.starts_with('"')) pbIni.erase(0, 1);  // App Paths values may be quoted
  state.PbIniPath = controller.Prefix.toLocalPath(pbIni);
  enableRefresh(host, false);

  const std::string& option = controller.settings.StartUpOption;
  state.FirstSelection = false;
  if (firstSelection && (option == "last" || option == "current")) {
    std::string name;
    std::string library;
    ReadStartupApplication(controller.settingsContext(), option == "last" ? state.SettingsPath : state.PbIniPath, name,
                           library);
    OpenApplication(controller, name, library);
    return;
  }
  host.openSelectApplicationPane();
}

void OpenApplication(TController& controller, const std::string& name, const std::string& library) {
  std::vector<std::string> list;
  ReadLibraryList(controller.settingsContext(), name, library, list);
  if (VerifyLibraries(controller, name, library, list)) {
    SetCurrentApplication(controller, name, list);
  } else {
    controller.host().postStep(kStepSelectApplication);
  }
}

bool VerifyLibraries(TController& controller, const std::string& name, const std::string& library,
                     const std::vector<std::string>& list) {
  for (size_t i = 1; i < list.size(); ++i) {
    if (!libraryExists(controller, list[i])) {
      ConfirmPbIniCleanup(controller.host(), controller.state.PbIniPath, controller.settings.CodePage, name, library,
                          list[i], false);
      return false;
    }
  }
  return true;
}

void SetCurrentApplication(TController& controller, const std::string& name, const std::vector<std::string>& list) {
  AppState& state = controller.state;
  state.CurrentAppName = name;
  state.StandInApplication = false;
  state.ClassToReselect.clear();
  state.ItemsToReselect = {};
  controller.Libraries = list;
  state.CurrentAppLibrary = list.empty() ? std::string() : list.front();
  state.CurrentAppTitle = state.CurrentAppLibrary + "(" + name + ")";
  enableRefresh(controller.host(), true);
  controller.host().postStep(kStepLoadApplication);
}

void RefreshApplication(TController& controller) {
  if (controller.state.Busy) return;
  controller.state.ClassToReselect = controller.state.CurrentClassName;
  BrowserHost& host = controller.host();
  controller.state.ItemsToReselect = host.shownItems();
  if (host.classesPaneExists()) host.closeClassesPane();
  host.pumpMessages();
  controller.discardObjectModel();
  host.postStep(kStepLoadApplication);
}

void connectApplicationSelection(StepDispatcher& dispatcher) {
  dispatcher.BeginApplicationSelection = BeginApplicationSelection;
  dispatcher.VerifyTargetFile = VerifyTargetFile;
  dispatcher.RefreshApplication = RefreshApplication;
}

int preselectedSelectAppItem(TController& controller, const std::vector<std::string>& items) {
  std::string name;
  std::string library;
  ReadLastApplication(controller.settingsContext(), controller.state.SettingsPath, name, library);
  std::string wanted = selectAppItemText(name, library);
  for (size_t i = 0; i < items.size(); ++i)
    if (sameName(items[i], wanted)) return static_cast<int>(i);
  return -1;
}

SelectAppFill fillSelectApplication(TController& controller) {
  if (!controller.state.TargetSource.empty()) return fillTargetSelection(controller);
  SelectAppFill fill;
  const std::string& pbIni = controller.state.PbIniPath;
  std::vector<std::string> keys = loadPbIni(pbIni, controller.settings.CodePage).sectionKeys(kPbIniApplicationSection);
  if (keys.empty()) {  // no such file, no such section, or a section without keys
    showMessage(controller.host(),
                "The specified PB.INI file - " + pbIni + " was not found. Please correct your preferences.",
                "PB.INI File Error");
    controller.host().openPreferencesDialog();
    return fill;
  }
  fill.ok = true;
  const std::vector<std::string> items = selectAppItemsFromKeys(keys);
  fill.selected = preselectedSelectAppItem(controller, items);
  for (const std::string& item : items) fill.items.push_back(selectAppItemOf(item));
  controller.ShowStatus("Select Application");
  return fill;
}

bool chooseSelectAppItem(TController& controller, const SelectAppItem& item) {
  if (item.empty()) return false;
  if (!controller.state.TargetSource.empty()) {
    BrowserHost& host = controller.host();
    host.setBusyCursor(true);
    const bool opened = chooseTargetItem(controller, item.text());
    host.setBusyCursor(false);
    return opened;
  }
  std::optional<ChosenApplication> chosen = applicationOfItem(item.text());
  if (!chosen) return false;
  BrowserHost& host = controller.host();
  host.setBusyCursor(true);
  OpenApplication(controller, chosen->application, chosen->library);
  host.setBusyCursor(false);
  return true;
}

}  // namespace tavimor
