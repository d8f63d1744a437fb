#include "browser/target_selection.h"

#include <algorithm>
#include <filesystem>

#include "browser/application_selection.h"
#include "browser/controller.h"
#include "browser/library_list_opening.h"
#include "browser/step_dispatcher.h"
#include "pbaccess/target_application.h"
#include "pbaccess/target_file.h"
#include "platform/text/names.h"
#include "settings/settings_store.h"

namespace tavimor {
namespace {

namespace fs = std::filesystem;

std::string absolutePath(const std::string& path) { return fs::absolute(path).lexically_normal().string(); }
std::string directoryOf(const std::string& path) { return fs::path(path).parent_path().string(); }

struct ListedTarget {
  std::string item;
  std::string path;  // local
  bool isDefault = false;
};

void reportTargetFile(TController& controller, TargetFileError error, const std::string& path,
                      const std::string& fault) {
  showMessage(controller.host(), targetFileErrorText(error, path, fault),
              isWorkspacePath(path) ? kWorkspaceErrorCaption : kTargetErrorCaption);
}

// A workspace's targets, by their local paths; empty (after the message) when it cannot be read.
std::vector<std::string> workspaceTargets(TController& controller, const std::string& workspacePath,
                                          std::string* defaultTarget = nullptr) {
  WorkspaceFile workspace;
  std::string fault;
  if (TargetFileError error = readWorkspaceFile(workspacePath, controller.settings.CodePage, workspace, &fault);
      error != TargetFileError::None) {
    reportTargetFile(controller, error, workspacePath, fault);
    return {};
  }
  const std::string directory = directoryOf(workspacePath);
  std::vector<std::string> targets;
  for (const std::string& written : workspace.Targets) {
    targets.push_back(targetPathFrom(directory, written, controller.Prefix));
    std::error_code ignored;
    if (fs::equivalent(targets.back(), workspacePath, ignored)) {
      reportTargetFile(controller, TargetFileError::NamesItself, workspacePath, fault);
      return {};
    }
  }
  if (defaultTarget)
    *defaultTarget = workspace.DefaultTarget.empty()
                         ? std::string()
                         : targetPathFrom(directory, workspace.DefaultTarget, controller.Prefix);
  return targets;
}

// The application a target names, or its file stem when it cannot be read (choosing it
// then says why).
std::string applicationOf(const TController& controller, const std::string& targetPath) {
  TargetFile target;
  if (readTargetFile(targetPath, controller.settings.CodePage, target) == TargetFileError::None) return target.AppName;
  return fs::path(targetPath).stem().string();
}

// What the TargetSource offers, sorted as the pane sorts; false after a message when its
// workspace cannot be read.
bool listTargets(TController& controller, std::vector<ListedTarget>& listed) {
  const std::string& source = controller.state.TargetSource;
  listed.clear();
  if (!isWorkspacePath(source)) {
    listed.push_back({applicationOf(controller, source) + "\t" + fs::path(source).filename().string(), source, true});
    return true;
  }
  std::string defaultTarget;
  const std::vector<std::string> targets = workspaceTargets(controller, source, &defaultTarget);
  if (targets.empty()) return false;
  const std::string directory = directoryOf(source);
  for (const std::string& target : targets) {
    const std::string shown = fs::path(target).lexically_relative(directory).string();
    listed.push_back({applicationOf(controller, target) + "\t" + shown, target, target == defaultTarget});
  }
  std::stable_sort(listed.begin(), listed.end(),
                   [](const ListedTarget& a, const ListedTarget& b) { return NameLess()(a.item, b.item); });
  return true;
}

bool verifyTargetLibraries(TController& controller, const std::vector<std::string>& list) {
  for (size_t i = 1; i < list.size(); ++i) {
    if (!libraryExists(controller, list[i])) {
      showMessage(controller.host(), libraryMissingText(list[i]), kLibraryMissingCaption);
      return false;
    }
  }
  return true;
}

}  // namespace

std::string targetFileArgument(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments)
    if (isTargetPath(argument) || isWorkspacePath(argument)) return absolutePath(argument);
  return {};
}

std::string libraryMissingText(const std::string& library) {
  return "The PBL named \"" + library + "\" was not found. Perhaps the file has been moved or deleted.";
}

std::string applicationMissingText(const std::string& name, const std::string& library) {
  return "The Application named \"" + name + "\" within the PBL named \"" + library +
         "\" was not found. Perhaps the application has been deleted.";
}

void OpenTargetFile(TController& controller, const std::string& path) {
  if (isLibraryListText(path)) {
    OpenLibraries(controller, libraryListOf(path));
    return;
  }
  const std::string file = absolutePath(path);
  if (!isWorkspacePath(file)) {
    OpenTargetApplication(controller, file, "");
    return;
  }
  if (workspaceTargets(controller, file).empty()) return;  // reported
  controller.state.TargetSource = file;
  controller.host().openSelectApplicationPane();
}

bool VerifyTargetFile(TController& controller, const std::string& path) {
  if (isLibraryListText(path)) return VerifyLibraryList(controller, libraryListOf(path));
  const std::string file = absolutePath(path);
  if (isWorkspacePath(file)) return !workspaceTargets(controller, file).empty();
  TargetFile target;
  std::string fault;
  if (TargetFileError error = readTargetFile(file, controller.settings.CodePage, target, &fault);
      error != TargetFileError::None) {
    reportTargetFile(controller, error, file, fault);
    return false;
  }
  const ApplicationRecord record = targetApplication(target, file, std::string(), controller.Prefix);
  if (!verifyTargetLibraries(controller, record.Libraries)) return false;
  return std::all_of(
      record.Libraries.begin() + (record.Libraries.empty() ? 0 : 1), record.Libraries.end(),
      [&](const std::string& library) { return !controller.Orca || controller.Orca->VerifyLibrary(library); });
}

bool OpenTargetApplication(TController& controller, const std::string& targetPath, const std::string& workspacePath) {
  TargetFile target;
  std::string fault;
  if (TargetFileError error = readTargetFile(targetPath, controller.settings.CodePage, target, &fault);
      error != TargetFileError::None) {
    reportTargetFile(controller, error, targetPath, fault);
    return false;
  }
  AppState& state = controller.state;
  state.TargetSource = workspacePath.empty() ? targetPath : workspacePath;
  const ApplicationRecord record = targetApplication(
      target, targetPath, workspacePath.empty() ? std::string() : directoryOf(workspacePath), controller.Prefix);
  // The choice is remembered before any library is tested, as for PB.INI.
  WriteLastApplication(controller.settingsContext(), record.Name, record.Library, state.TargetSource);
  if (verifyTargetLibraries(controller, record.Libraries)) {
    SetCurrentApplication(controller, record.Name, record.Libraries);
  } else {
    controller.host().postStep(kStepSelectApplication);
  }
  return true;
}

void OpenLastTarget(TController& controller, const std::string& lastTarget) {
  if (!isWorkspacePath(lastTarget)) {
    OpenTargetFile(controller, lastTarget);
    return;
  }
  std::string name;
  std::string library;
  ReadLastApplication(controller.settingsContext(), controller.state.SettingsPath, name, library);
  for (const std::string& targetPath : workspaceTargets(controller, lastTarget)) {
    TargetFile target;
    if (readTargetFile(targetPath, controller.settings.CodePage, target) != TargetFileError::None) continue;
    const ApplicationRecord record = targetApplication(target, targetPath, directoryOf(lastTarget), controller.Prefix);
    if (sameName(record.Name, name) && record.Library == library) {
      OpenTargetApplication(controller, targetPath, lastTarget);
      return;
    }
  }
  OpenTargetFile(controller, lastTarget);
}

SelectAppFill fillTargetSelection(TController& controller) {
  SelectAppFill fill;
  std::vector<ListedTarget> listed;
  if (!listTargets(controller, listed)) return fill;
  fill.ok = true;
  for (const ListedTarget& target : listed) {
    if (target.isDefault && fill.selected < 0) fill.selected = static_cast<int>(fill.items.size());
    fill.items.push_back(selectAppItemOf(target.item));
  }
  controller.ShowStatus("Select Application");
  return fill;
}

bool chooseTargetItem(TController& controller, const std::string& item) {
  std::vector<ListedTarget> listed;
  if (!listTargets(controller, listed)) return false;
  auto chosen = std::find_if(listed.begin(), listed.end(), [&](const ListedTarget& t) { return t.item == item; });
  if (chosen == listed.end()) return false;
  const std::string& source = controller.state.TargetSource;
  return OpenTargetApplication(controller, chosen->path, isWorkspacePath(source) ? source : std::string());
}

std::string workspaceTarget(TController& controller, const std::string& workspacePath, const std::string& name) {
  std::string defaultTarget;
  const std::vector<std::string> targets = workspaceTargets(controller, workspacePath, &defaultTarget);
  if (targets.empty()) return {};
  if (name.empty()) return defaultTarget.empty() ? targets.front() : defaultTarget;
  for (const std::string& target : targets)
    if (sameName(applicationOf(controller, target), name) || sameName(fs::path(target).stem().string(), name))
      return target;
  showMessage(controller.host(), noSuchTargetText(workspacePath, name), kWorkspaceErrorCaption);
  return {};
}

}  // namespace tavimor
