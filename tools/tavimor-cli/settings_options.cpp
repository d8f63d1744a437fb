#include "settings_options.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/library_loader.h"
#include "settings/settings_location.h"

namespace tavimor::cli {
namespace {

// Options with the value on or off, each overriding one setting.
struct OnOffOption {
  std::string_view name;
  bool Settings::*setting;
};
constexpr OnOffOption kOnOffOptions[] = {
    {"--ancestor-events", &Settings::AncestorEvents},       {"--ancestor-variables", &Settings::AncestorVariables},
    {"--ancestor-functions", &Settings::AncestorFunctions}, {"--show-arguments", &Settings::ShowArguments},
    {"--export-globals", &Settings::ExportGlobals},
};

// Options without a value, each switching one setting on.
struct SwitchOption {
  std::string_view name;
  bool Settings::*setting;
};
constexpr SwitchOption kSwitchOptions[] = {
    {"--parse-up-front", &Settings::ParseUpFront},
    {"--skip-damaged", &Settings::SkipDamagedEntries},
};

// The largest export area the tool allocates (1 GiB), against a mistyped size.
constexpr long long kMaxObjectSizeLimit = 1LL << 30;

}  // namespace

SettingsOptions::Take SettingsOptions::take(const std::vector<std::string>& arguments, size_t& i, std::string* error) {
  const std::string& arg = arguments[i];
  const bool hasValue = i + 1 < arguments.size();
  if (arg == "--settings" || arg == "--no-settings") {
    if (arg == "--settings" && !hasValue) {
      *error = "--settings needs a file";
      return Take::Invalid;
    }
    if ((arg == "--settings" && none_) || (arg == "--no-settings" && !file_.empty())) {
      *error = "--settings and --no-settings exclude each other";
      return Take::Invalid;
    }
    if (arg == "--settings")
      file_ = arguments[++i];
    else
      none_ = true;
    return Take::Taken;
  }
  if (arg == "--max-object-size") {
    char* end = nullptr;
    const char* text = hasValue ? arguments[i + 1].c_str() : "";
    const long long value = std::strtoll(text, &end, 10);
    if (*text == '\0' || *end != '\0' || value < 1 || value > kMaxObjectSizeLimit) {
      *error = "--max-object-size needs a size in bytes from 1 to " + std::to_string(kMaxObjectSizeLimit);
      return Take::Invalid;
    }
    maxObjectSize_ = static_cast<int32_t>(value);
    ++i;
    return Take::Taken;
  }
  for (const SwitchOption& option : kSwitchOptions) {
    if (arg != option.name) continue;
    overrides_.emplace_back(option.setting, true);
    return Take::Taken;
  }
  for (const OnOffOption& option : kOnOffOptions) {
    if (arg != option.name) continue;
    const std::string value = hasValue ? arguments[i + 1] : std::string();
    if (value != "on" && value != "off") {
      *error = arg + " needs on or off";
      return Take::Invalid;
    }
    overrides_.emplace_back(option.setting, value == "on");
    ++i;
    return Take::Taken;
  }
  return Take::NotOurs;
}

bool SettingsOptions::chooseLocation(SettingsLocation& location, const std::string& windowsDirectory,
                                     std::string* error) const {
  // The settings file of the browser itself (tavimor.ini), not one named after this tool.
  decideSettingsLocation(location, executableDirectory() + "tavimor", {}, windowsDirectory);
  location.readOnly = true;
  if (none_) {
    location.SettingsPath.clear();  // no file: every setting keeps its default
  } else if (!file_.empty()) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file_, ignored)) {
      *error = "--settings: no such file " + file_;
      return false;
    }
    location.SettingsPath = file_;
  }
  return true;
}

void SettingsOptions::apply(Settings& settings) const {
  for (const auto& [setting, value] : overrides_) settings.*setting = value;
  if (maxObjectSize_ > 0) settings.MaxObjectSize = maxObjectSize_;
}

std::string SettingsOptions::usage() {
  std::string text = "[--settings FILE | --no-settings] [--max-object-size N]";
  for (const SwitchOption& option : kSwitchOptions) text += " [" + std::string(option.name) + "]";
  for (const OnOffOption& option : kOnOffOptions) text += " [" + std::string(option.name) + " on|off]";
  return text;
}

}  // namespace tavimor::cli
