#pragma once
// The options of tavimor-cli that choose the settings file and override single settings for
// one run. The tool reads the browser's settings file (or the one given, or none) and never
// writes a settings file.
//
//   --settings FILE | --no-settings
//   --ancestor-events on|off, --ancestor-variables on|off, --ancestor-functions on|off,
//   --show-arguments on|off, --export-globals on|off, --parse-up-front, --skip-damaged,
//   --max-object-size N

#include <string>
#include <utility>
#include <vector>

#include "settings/settings.h"
#include "settings/settings_record.h"

namespace tavimor::cli {

class SettingsOptions {
 public:
  enum class Take { NotOurs, Taken, Invalid };

  // Takes the option at arguments[i], and its value (i is left on the value), when it is
  // one of these. Invalid sets *error to the reason.
  Take take(const std::vector<std::string>& arguments, size_t& i, std::string* error);

  // Where the settings come from: the file the browser uses, the one given, or none (the
  // defaults); the location is read-only. False (with *error) when a given file is missing.
  bool chooseLocation(SettingsLocation& location, const std::string& windowsDirectory, std::string* error) const;

  // The overrides, applied over the settings once they are read.
  void apply(Settings& settings) const;

  // The options as the usage line shows them.
  static std::string usage();

 private:
  std::string file_;
  bool none_ = false;
  std::vector<std::pair<bool Settings::*, bool>> overrides_;
  int32_t maxObjectSize_ = 0;  // 0: as the settings say
};

}  // namespace tavimor::cli
