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

bool VerifyLibraryList(TController& controller, const std::vector<std::string>& libraries) {
  if (libraries.empty()) return false;
  for (const std::string& library : libraries) {
    if (!libraryExists(controller, library)) {
      showMessage(controller.host(), libraryMissingText(library), kLibraryMissingCaption);
      return false;
    }
  }
  for (const std::string& library : libraries)
    if (controller.Orca && !controller.Orca->VerifyLibrary(library)) return false;
  return true;
}

std::string standInApplicationName(const std::string& library) {
  fs::path path(library);
  while (!path.has_stem() && path.has_parent_path() && path != path.parent_path()) path = path.parent_path();
  std::string name = path.stem().string();
  // A PowerBuilder 2022 source folder is named like its library ("app.pbl.src").
  while (fs::path(name).has_extension()) name = fs::path(name).stem().string();
  return name;
}

bool OpenLibraries(TController& controller, const std::vector<std::string>& libraries) {
  if (!VerifyLibraryList(controller, libraries)) return false;
  std::string name;
  std::string applicationLibrary;
  for (const std::string& library : libraries) {
    if (controller.Orca) controller.Orca->ApplicationEntryOf(library, name);
    if (!name.empty()) {
      applicationLibrary = library;
      break;
    }
  }
  // A class library (PFC, a company framework) holds no application object: it is browsed
  // as an application of its own, named after its first library.
  const bool standIn = name.empty();
  if (standIn) {
    applicationLibrary = libraries.front();
    name = standInApplicationName(applicationLibrary);
  }
  std::vector<std::string> list{applicationLibrary};
  list.insert(list.end(), libraries.begin(), libraries.end());
  controller.state.TargetSource.clear();
  WriteLastApplication(controller.settingsContext(), name, applicationLibrary, libraryListText(libraries));
  SetCurrentApplication(controller, name, list);
  controller.state.StandInApplication = standIn;
  return true;
}

}  // namespace tavimor
