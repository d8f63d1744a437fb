#include "application_libraries.h"

#include <cstdio>
#include <filesystem>

#include "cli_context.h"
#include "commands.h"
#include "exchange/browser_application.h"
#include "headless_host.h"
#include "program_name.h"

namespace tavimor::cli {

int applicationLibraries(const CliContext& context, const ApplicationOptions& options, HeadlessBrowser& browser,
                         std::vector<std::string>& libraries) {
  TController& controller = browser.controller;
  if (!options.libraries.empty()) {
    if (const int result = readSettings(context, options, controller); result != kSuccess) return result;
    for (const std::string& library : options.libraries)
      libraries.push_back(std::filesystem::absolute(library).lexically_normal().string());
    return kSuccess;
  }
  if (const int result = loadApplication(context, options, browser.host, controller); result != kSuccess) return result;
  libraries = loadedLibraryPaths(controller);
  return kSuccess;
}

std::unique_ptr<LibrarySource> openLibrarySource(HeadlessBrowser& browser) {
  std::string error;
  std::unique_ptr<LibrarySource> source = tavimor::openLibrarySource(browser.controller, &error);
  if (!source) std::fprintf(stderr, "%s: %s\n", programName(), error.c_str());
  return source;
}

}  // namespace tavimor::cli
