// tavimor-cli load --pbini FILE --app NAME --applib LIBRARY [OPTIONS]: opens the
// application listed in PB.INI and loads it as the browser does, without windows. With
// --target FILE [--app NAME] instead, the application of a target, or of a workspace's
// target (the one whose appname or file stem is NAME, else the default target). With
// --libraries LIBRARY... -- the application of libraries alone (library_list_opening.h). Prints
// every status text and message box (as "caption: text") as it is shown, then the class
// hierarchy, one class per line with its leading TABs. With --select CLASS the class is then
// selected and what it holds after completion is printed (class_selection.h); --item selects
// a node of its Hierarchy pane. With --pane NAME only what that pane shows goes to standard
// output (pane_output.h), the status texts and message boxes to standard error.
// Reads the browser's settings file and never writes it (settings_options.h).
// Exits 0 after a completed load, 1 when the work failed, 2 on a usage error, 3 when the
// open or the load went back to application selection, 4 when the class or item named
// does not exist.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "browser/application_selection.h"
#include "browser/controller.h"
#include "browser/headless_panes.h"
#include "browser/library_list_opening.h"
#include "browser/start_steps.h"
#include "browser/step_dispatcher.h"
#include "browser/target_selection.h"
#include "browser/ucontrol_navigation.h"
#include "class_selection.h"
#include "cli_context.h"
#include "commands.h"
#include "headless_host.h"
#include "pane_output.h"
#include "pbaccess/target_file.h"
#include "platform/text/names.h"
#include "settings/uini.h"
#include "settings_options.h"

namespace tavimor::cli {
namespace {

struct LoadOptions {
  std::string target;
  std::vector<std::string> libraries;
  std::string pbIni;
  std::string application;
  std::string applicationLibrary;
  std::string selectClass;
  std::optional<std::string> item;
  std::string pane;
  bool help = false;
  SettingsOptions settings;
};

std::string usage() {
  return "usage: tavimor-cli load (--pbini FILE --app NAME --applib LIBRARY | --target FILE [--app NAME] | "
         "--libraries LIBRARY... --) "
         "[--code-page N] " +
         SettingsOptions::usage() + " [--select CLASS [--item LOCATOR]] [--pane " + paneNames("|") + "]\n";
}

// False with the reason in *error when the arguments are not a valid command.
bool parseOptions(const std::vector<std::string>& arguments, LoadOptions& options, std::string* error) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    switch (options.settings.take(arguments, i, error)) {
      case SettingsOptions::Take::Taken: continue;
      case SettingsOptions::Take::Invalid: return false;
      case SettingsOptions::Take::NotOurs: break;
    }
    auto value = [&](std::string& target) {
      if (i + 1 >= arguments.size()) {
        *error = arg + " needs a value";
        return false;
      }
      target = arguments[++i];
      return true;
    };
    if (arg == "--pbini") {
      if (!value(options.pbIni)) return false;
    } else if (arg == "--target") {
      if (!value(options.target)) return false;
    } else if (arg == "--libraries") {
      // The list runs to "--" or to the end.
      while (i + 1 < arguments.size() && arguments[i + 1] != "--") options.libraries.push_back(arguments[++i]);
      if (i + 1 < arguments.size()) ++i;
      if (options.libraries.empty()) {
        *error = "--libraries needs at least one library";
        return false;
      }
    } else if (arg == "--app") {
      if (!value(options.application)) return false;
    } else if (arg == "--applib") {
      if (!value(options.applicationLibrary)) return false;
    } else if (arg == "--select") {
      if (!value(options.selectClass)) return false;
    } else if (arg == "--item") {
      if (!value(options.item.emplace())) return false;
    } else if (arg == "--pane") {
      if (!value(options.pane)) return false;
      if (!findPanePrinter(options.pane)) {
        *error = "unknown pane " + options.pane + " (panes: " + paneNames(", ") + ")";
        return false;
      }
    } else if (arg == "--help") {
      options.help = true;
    } else {
      *error = "unknown option " + arg;
      return false;
    }
  }
  if (options.help) return true;
  if (!options.libraries.empty()) {
    if (!options.target.empty() || !options.pbIni.empty() || !options.application.empty() ||
        !options.applicationLibrary.empty()) {
      *error = "--libraries takes the place of --pbini, --target, --app and --applib";
      return false;
    }
  } else if (!options.target.empty()) {
    if (!options.pbIni.empty() || !options.applicationLibrary.empty()) {
      *error = "--target takes the place of --pbini and --applib";
      return false;
    }
  } else if (options.pbIni.empty() || options.application.empty() || options.applicationLibrary.empty()) {
    *error = "--pbini, --app and --applib (or --target) are needed";
    return false;
  }
  if (options.item && options.selectClass.empty()) {
    *error = "--item needs --select";
    return false;
  }
  return true;
}

// Opens the application the options name; false when the target or workspace could not be
// read or names no such application (the message has been printed).
bool openApplication(TController& controller, const LoadOptions& options) {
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

// --select and --item: the class as a click in the Classes pane selects it (with its
// contents printed unless a pane is), then the item as the Hierarchy pane selects it.
int selectWhatToShow(TController& controller, HeadlessPanes& panes, const LoadOptions& options) {
  if (options.selectClass.empty()) return kSuccess;
  if (options.pane.empty()) {
    const int result = SelectAndPrintClass(controller, options.selectClass, stdout);
    if (result != kSuccess) return result;
  } else if (!FindClassObject(controller, options.selectClass)) {
    std::fprintf(stderr, "tavimor-cli: the application has no entry %s\n", options.selectClass.c_str());
    return kNotFound;
  } else {
    SelectClass(controller, options.selectClass);
  }
  if (options.item && !panes.hierarchy.SelectHierarchyItem(itemLocator(*options.item, options.selectClass))) {
    std::fprintf(stderr, "tavimor-cli: %s has no item %s\n", options.selectClass.c_str(), options.item->c_str());
    return kNotFound;
  }
  return kSuccess;
}

}  // namespace

int runLoad(CliContext& context) {
  LoadOptions options;
  std::string error;
  if (!parseOptions(context.arguments, options, &error)) {
    std::fprintf(stderr, "tavimor-cli: %s\n%s", error.c_str(), usage().c_str());
    return kUsageError;
  }
  if (options.help) {
    std::fputs(usage().c_str(), stdout);
    return kSuccess;
  }

  // With --pane, standard output carries the pane alone.
  HeadlessHost host(options.pane.empty() ? stdout : stderr);
  TController controller(host);
  HeadlessPanes panes(controller);
  host.panes = &panes;
  if (!options.settings.chooseLocation(controller.state, controller.Prefix.windowsDirectory(), &error)) {
    std::fprintf(stderr, "tavimor-cli: %s\n", error.c_str());
    return kUsageError;
  }
  LoadSettings(controller.settingsContext());
  options.settings.apply(controller.settings);
  if (context.codePageGiven) controller.settings.CodePage = context.codePage;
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
  if (options.pane.empty()) printHierarchy(host.classTree());
  if (const int result = selectWhatToShow(controller, panes, options); result != kSuccess) return result;
  if (!options.pane.empty()) {
    PaneOutputContext output{controller, panes, options.item.has_value(), stdout};
    findPanePrinter(options.pane)(output);
  }
  return std::fflush(stdout) == 0 ? kSuccess : kFailure;
}

}  // namespace tavimor::cli
