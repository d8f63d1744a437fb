#include "browser/library_list_opening.h"

#include <filesystem>
#include <system_error>

#include "browser/application_selection.h"
#include "browser/controller.h"
#include "browser/target_selection.h"
#include "platform/text/names.h"
#include "settings/settings_store.h"

namespace tavimor {
namespace {

namespace fs = std::filesystem;

bool isLibraryFile(const std::string& path) {
  const std::string extension = asciiLower(fs::path(path).extension().string());
  return extension == ".pbl" || extension == ".pbd";
}

bool isFolder(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

bool namesLibrary(const std::string& path) { return !path.empty() && (isLibraryFile(path) || isFolder(path)); }

std::vector<std::string> partsOf(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(';', start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

std::string absolutePath(const std::string& path) { return fs::absolute(path).lexically_normal().string(); }

}  // namespace

bool isLibraryListText(const std::string& path) {
  if (path.empty()) return false;
  for (const std::string& part : partsOf(path))
    if (!namesLibrary(part)) return false;
  return true;
}

std::vector<std::string> libraryListOf(const std::string& text) {
  std::vector<std::string> libraries;
  for (const std::string& part : partsOf(text))
    if (!part.empty()) libraries.push_back(absolutePath(part));
  return libraries;
}

std::string libraryListText(const std::vector<std::string>& libraries) {
  std::string text;
  for (const std::string& library : libraries) text += (text.empty() ? "" : ";") + library;
  return text;
}

std::string libraryListArgument(const std::vector<std::string>& arguments) {
  std::vector<std::string> libraries;
  for (const std::string& argument : arguments)
    if (namesLibrary(argument)) libraries.push_back(absolutePath(argument));
  return libraryListText(libraries);
}

bool OpenLibraries(TController& controller, const std::vector<std::string>& libraries) {
  for (const std::string& library : libraries) {
    if (!libraryExists(controller, library)) {
      showMessage(controller.host(), libraryMissingText(library), kLibraryMissingCaption);
      return false;
    }
  }
  std::string name;
  std::string applicationLibrary;
  for (const std::string& library : libraries) {
    if (controller.Orca) controller.Orca->ApplicationEntryOf(library, name);
    if (!name.empty()) {
      applicationLibrary = library;
      break;
    }
  }
  if (name.empty()) {
    showMessage(controller.host(), "None of the chosen libraries holds an application object.", kOpenLibrariesCaption);
    return false;
  }
  std::vector<std::string> list{applicationLibrary};
  list.insert(list.end(), libraries.begin(), libraries.end());
  controller.state.TargetSource.clear();
  WriteLastApplication(controller.settingsContext(), name, applicationLibrary, libraryListText(libraries));
  SetCurrentApplication(controller, name, list);
  return true;
}

}  // namespace tavimor
