#pragma once
// The application options every command that loads an application takes (load, grep), and
// the load itself: the settings read as the browser reads them, the library access bound,
// the application opened and loaded by the start steps, without windows.

#include <functional>
#include <string>
#include <vector>

#include "settings_options.h"

namespace tavimor {
class TController;
}

namespace tavimor::cli {

struct CliContext;
class HeadlessHost;

struct ApplicationOptions {
  std::string target;
  std::vector<std::string> libraries;  // --libraries LIBRARY... --
  std::string pbIni;
  std::string application;
  std::string applicationLibrary;
  SettingsOptions settings;

  enum class Take { Taken, Invalid, NotOurs };
  // Takes the option at arguments[i] (and its value) when it is one of these.
  Take take(const std::vector<std::string>& arguments, size_t& i, std::string* error);
  // False with the reason when the options name no application.
  bool complete(std::string* error) const;
  static std::string usage();
};

// A command's own argument at arguments[i]: true when taken (i moved past its value), false
// with the reason in *error when it is not one of the command's.
using CommandArgument = std::function<bool(const std::vector<std::string>& arguments, size_t& i, std::string* error)>;

// Reads a loading command's arguments: the application options, --help, and what `own`
// takes (none when the command has no others). False with the reason on an argument nobody
// takes, or when, without --help, the application options are incomplete.
bool parseApplicationArguments(const std::vector<std::string>& arguments, ApplicationOptions& options, bool& help,
                               std::string* error, const CommandArgument& own = {});

// Reads the settings as the browser would, with the options' overrides; kSuccess, else the
// exit status (the reason has been printed).
int readSettings(const CliContext& context, const ApplicationOptions& options, TController& controller);

// Loads the application the options name. kSuccess when the Classes pane was filled, else
// the exit status (the reason has been printed).
int loadApplication(const CliContext& context, const ApplicationOptions& options, HeadlessHost& host,
                    TController& controller);

}  // namespace tavimor::cli
