// tavimor-cli load --pbini FILE --app NAME --applib LIBRARY [--parse-up-front]: opens the
// application listed in PB.INI and loads it as the browser does, without windows. With
// --target FILE [--app NAME] instead, the application of a target, or of a workspace's
// target (the one whose appname or file stem is NAME, else the default target). Prints
// every status text and message box (as "caption: text") as it is shown, then the class
// hierarchy, one class per line with its leading TABs. Exits 0 after a completed load, 2
// when the open or the load went back to application selection, 1 on any other failure.
// Uses, and updates, the browser's own settings file. With --select CLASS the class is then
// selected and what it holds after completion is printed (class_selection.h).

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "browser/application_selection.h"
#include "browser/controller.h"
#include "browser/start_steps.h"
#include "browser/step_dispatcher.h"
#include "browser/target_selection.h"
#include "class_selection.h"
#include "cli_context.h"
#include "commands.h"
#include "headless_host.h"
#include "pbaccess/target_file.h"
#include "platform/library_loader.h"
#include "platform/text/names.h"
#include "settings/settings_location.h"
#include "settings/uini.h"

namespace tavimor::cli {
namespace {

constexpr int kBackToSelection = 2;

struct LoadOptions {
  std::string target;
  std::string pbIni;
  std::string application;
  std::string applicationLibrary;
  bool parseUpFront = false;
  std::string selectClass;
};

bool parseOptions(const std::vector<std::string>& arguments, LoadOptions& options) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    auto value = [&](std::string& target) {
      if (i + 1 >= arguments.size()) return false;
      target = arguments[++i];
      return true;
    };
    if (arg == "--pbini") {
      if (!value(options.pbIni)) return false;
    } else if (arg == "--target") {
      if (!value(options.target)) return false;
    } else if (arg == "--app") {
      if (!value(options.application)) return false;
    } else if (arg == "--applib") {
      if (!value(options.applicationLibrary)) return false;
    } else if (arg == "--select") {
      if (!value(options.selectClass)) return false;
    } else if (arg == "--parse-up-front") {
      options.parseUpFront = true;
    } else {
      return false;
    }
  }
  if (!options.target.empty()) return options.pbIni.empty() && options.applicationLibrary.empty();
  return !options.pbIni.empty() && !options.application.empty() && !options.applicationLibrary.empty();
}

// Opens the application the options name; false when the target or workspace could not be
// read or names no such application (the message has been printed).
bool openApplication(TController& controller, const LoadOptions& options) {
  if (options.target.empty()) {
    OpenApplication(controller, options.application, options.applicationLibrary);
    return true;
  }
  if (!isWorkspacePath(options.target)) {
    TargetFile target;
    if (!options.application.empty() &&
        readTargetFile(options.target, controller.settings.CodePage, target) == TargetFileError::None &&
        !sameName(target.AppName, options.application)) {
      std::fprintf(stderr, "tavimor-cli: the target holds the application %s, not %s\n", target.AppName.c_str(),
                   options.application.c_str());
      return false;
    }
    OpenTargetFile(controller, options.target);
    return !controller.state.TargetSource.empty();
  }
  const std::string workspace = std::filesystem::absolute(options.target).lexically_normal().string();
  const std::string target = workspaceTarget(controller, workspace, options.application);
  return !target.empty() && OpenTargetApplication(controller, target, workspace);
}

// The hierarchy text has CR LF line ends; the output has the platform's.
void printHierarchy(const std::string& text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    std::fprintf(stdout, "%.*s\n", static_cast<int>(end - start), text.data() + start);
    start = end + 2;
  }
}

}  // namespace

int runLoad(CliContext& context) {
  LoadOptions options;
  if (!parseOptions(context.arguments, options)) {
    std::fprintf(stderr,
                 "usage: tavimor-cli load (--pbini FILE --app NAME --applib LIBRARY | --target FILE [--app NAME]) "
                 "[--parse-up-front] [--select CLASS] [--code-page N]\n");
    return kFailure;
  }

  HeadlessHost host(stdout);
  TController controller(host);
  // The settings file of the browser itself (tavimor.ini), not one named after this tool.
  decideSettingsLocation(controller.state, executableDirectory() + "tavimor", {}, controller.Prefix.windowsDirectory());
  LoadSettings(controller.settingsContext());
  if (context.codePageGiven) controller.settings.CodePage = context.codePage;
  if (options.parseUpFront) controller.settings.ParseUpFront = true;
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
  printHierarchy(host.classTree());
  if (!options.selectClass.empty() && SelectAndPrintClass(controller, options.selectClass, stdout) != kSuccess)
    return kFailure;
  return std::fflush(stdout) == 0 ? kSuccess : kFailure;
}

}  // namespace tavimor::cli
