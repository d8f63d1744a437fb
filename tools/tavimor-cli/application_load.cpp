#include "application_load.h"

#include <cstdio>
#include <filesystem>

#include "browser/application_selection.h"
#include "browser/controller.h"
#include "browser/library_list_opening.h"
#include "browser/start_steps.h"
#include "browser/step_dispatcher.h"
#include "browser/target_selection.h"
#include "cli_context.h"
#include "commands.h"
#include "headless_host.h"
#include "pbaccess/target_file.h"
#include "platform/text/names.h"
#include "platform/text/output_field.h"
#include "program_name.h"
#include "settings/settings_store.h"

namespace tavimor::cli {
namespace {

// Opens the application the options name; false when the target or workspace could not be
// read or names no such application (the message has been printed).
bool openApplication(TController& controller, const ApplicationOptions& options) {
  if (!options.libraries.empty()) {
    std::vector<std::string> libraries;
    for (const std::string& library : options.libraries)
      libraries.push_back(std::filesystem::absolute(library).lexically_normal().string());
    return OpenLibraries(controller, libraries);
  }
  if (options.target.empty()) {
    OpenApplication(controller, options.application, options.applicationLibrary);
    return true;
  }
  if (!isWorkspacePath(options.target)) {
    TargetFile target;
    if (!options.application.empty() &&
        readTargetFile(options.target, controller.settings.CodePage, target) == TargetFileError::None &&
        !sameName(target.AppName, options.application)) {
      std::fprintf(stderr, "%s: the target holds the application %s, not %s\n", programName(),
                   outputField(target.AppName).c_str(), options.application.c_str());
      return false;
    }
    OpenTargetFile(controller, options.target);
    return !controller.state.TargetSource.empty();
  }
  const std::string workspace = std::filesystem::absolute(options.target).lexically_normal().string();
  const std::string target = workspaceTarget(controller, workspace, options.application);
  return !target.empty() && OpenTargetApplication(controller, target, workspace);
}

}  // namespace

ApplicationOptions::Take ApplicationOptions::take(const std::vector<std::string>& arguments, size_t& i,
                                                  std::string* error) {
  switch (settings.take(arguments, i, error)) {
    case SettingsOptions::Take::Taken: return Take::Taken;
    case SettingsOptions::Take::Invalid: return Take::Invalid;
    case SettingsOptions::Take::NotOurs: break;
  }
  const std::string& arg = arguments[i];
  if (arg == "--libraries") {
    // The list runs to "--" or to the end.
    while (i + 1 < arguments.size() && arguments[i + 1] != "--") libraries.push_back(arguments[++i]);
    if (i + 1 < arguments.size()) ++i;
    if (libraries.empty()) {
      *error = "--libraries needs at least one library";
      return Take::Invalid;
    }
    return Take::Taken;
  }
  std::string* target = arg == "--pbini"    ? &pbIni
                        : arg == "--target" ? &this->target
                        : arg == "--app"    ? &application
                        : arg == "--applib" ? &applicationLibrary
                                            : nullptr;
  if (!target) return Take::NotOurs;
  if (i + 1 >= arguments.size()) {
    *error = arg + " needs a value";
    return Take::Invalid;
  }
  *target = arguments[++i];
  return Take::Taken;
}

bool ApplicationOptions::complete(std::string* error) const {
  if (!libraries.empty()) {
    if (!target.empty() || !pbIni.empty() || !application.empty() || !applicationLibrary.empty()) {
      *error = "--libraries takes the place of --pbini, --target, --app and --applib";
      return false;
    }
  } else if (!target.empty()) {
    if (!pbIni.empty() || !applicationLibrary.empty()) {
      *error = "--target takes the place of --pbini and --applib";
      return false;
    }
  } else if (pbIni.empty() || application.empty() || applicationLibrary.empty()) {
    *error = "--pbini, --app and --applib (or --target) are needed";
    return false;
  }
  return true;
}

std::string ApplicationOptions::usage() {
  return "(--pbini FILE --app NAME --applib LIBRARY | --target FILE [--app NAME] | --libraries LIBRARY... --) "
         "[--code-page N] " +
         SettingsOptions::usage();
}

bool parseApplicationArguments(const std::vector<std::string>& arguments, ApplicationOptions& options, bool& help,
                               std::string* error, const CommandArgument& own) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    switch (options.take(arguments, i, error)) {
      case ApplicationOptions::Take::Taken: continue;
      case ApplicationOptions::Take::Invalid: return false;
      case ApplicationOptions::Take::NotOurs: break;
    }
    if (arguments[i] == "--help") {
      help = true;
      continue;
    }
    if (own) {
      if (!own(arguments, i, error)) return false;
      continue;
    }
    *error = arguments[i].starts_with("-") ? "unknown option " + arguments[i] : "unexpected argument " + arguments[i];
    return false;
  }
  return help || options.complete(error);
}

int readSettings(const CliContext& context, const ApplicationOptions& options, TController& controller) {
  std::string error;
  if (!options.settings.chooseLocation(controller.state, controller.Prefix.windowsDirectory(), &error)) {
    std::fprintf(stderr, "%s: %s\n", programName(), error.c_str());
    return kUsageError;
  }
  LoadSettings(controller.settingsContext());
  options.settings.apply(controller.settings);
  if (context.codePageGiven) controller.settings.CodePage = context.codePage;
  return kSuccess;
}

int loadApplication(const CliContext& context, const ApplicationOptions& options, HeadlessHost& host,
                    TController& controller) {
  if (const int result = readSettings(context, options, controller); result != kSuccess) return result;
  controller.state.PbIniPath = controller.Prefix.toLocalPath(options.pbIni);

  bool backToSelection = false;
  StepDispatcher dispatcher(controller);
  connectStartSteps(dispatcher);
  // Choosing an application again needs the Select Application pane: here it ends the run.
  dispatcher.BeginApplicationSelection = [&backToSelection](TController&, bool) { backToSelection = true; };

  controller.state.LibraryAccessReady = dispatcher.OpenLibraryAccess(controller);
  if (!controller.state.LibraryAccessReady) return kFailure;
  controller.state.FirstSelection = false;
  if (!openApplication(controller, options)) return kFailure;
  host.runSteps(dispatcher);

  if (backToSelection) return kBackToSelection;
  if (!host.classTreeFilled()) return kFailure;
  return kSuccess;
}

}  // namespace tavimor::cli
