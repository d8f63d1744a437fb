#include "pbaccess/target_application.h"

#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/file_lookup.h"
#include "platform/text/names.h"

namespace tavimor {
namespace {

namespace fs = std::filesystem;

bool isWindowsPath(const std::string& path) {
  const bool drive = path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
  return drive || path.starts_with('\\');
}

std::string normalPath(const std::string& path) {
  std::string normal = fs::path(path).lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

bool exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// The folders whose ws_objects may hold the libraries: the workspace's, or for a target on
// its own the target's folder and every folder above it.
std::vector<std::string> sourceControlRoots(const std::string& targetDirectory, const std::string& workspaceDirectory) {
  if (!workspaceDirectory.empty()) return {normalPath(workspaceDirectory)};
  std::vector<std::string> roots;
  for (fs::path dir = targetDirectory; !dir.empty(); dir = dir.parent_path()) {
    roots.push_back(dir.string());
    if (dir == dir.parent_path()) break;
  }
  return roots;
}

// The source folder ws_objects/P.src that stands for the library at `library`, P being its
// path below one of the roots; empty when there is none.
std::string sourceFolderOf(const std::string& library, const std::vector<std::string>& roots) {
  for (const std::string& root : roots) {
    const fs::path below = fs::path(library).lexically_relative(root);
    if (below.empty() || *below.begin() == "..") continue;
    const std::string wsObjects = findNameIgnoringCase(root, "ws_objects");
    if (wsObjects.empty()) continue;
    std::string folder = resolveRelativePath(root + "/" + wsObjects, below.string() + ".src");
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return folder;
  }
  return {};
}

bool isCompiledLibrary(const std::string& path) {
  return path.size() >= 4 && sameName(std::string_view(path).substr(path.size() - 4), ".pbd");
}

}  // namespace

std::string targetPathFrom(const std::string& directory, const std::string& written, const WinePrefix& prefix) {
  if (written.starts_with('/')) return normalPath(written);
  if (isWindowsPath(written)) return normalPath(prefix.toLocalPath(written));
  return normalPath(resolveRelativePath(directory, written));
}

ApplicationRecord targetApplication(const TargetFile& target, const std::string& targetPath,
                                    const std::string& workspaceDirectory, const WinePrefix& prefix) {
  const std::string targetDirectory = fs::absolute(targetPath).lexically_normal().parent_path().string();
  const std::vector<std::string> roots = sourceControlRoots(targetDirectory, workspaceDirectory);
  // The local library a written path stands for; nothing for a missing .pbd.
  auto resolve = [&](const std::string& written) -> std::optional<std::string> {
    const std::string local = targetPathFrom(targetDirectory, written, prefix);
    if (exists(local)) return local;
    if (std::string folder = sourceFolderOf(local, roots); !folder.empty()) return folder;
    if (isCompiledLibrary(local)) return std::nullopt;
    return local;
  };

  ApplicationRecord record;
  record.Name = target.AppName;
  record.Library = resolve(target.AppLib).value_or(targetPathFrom(targetDirectory, target.AppLib, prefix));
  record.Libraries.push_back(record.Library);
  for (const std::string& written : target.LibList)
    if (std::optional<std::string> library = resolve(written)) record.Libraries.push_back(*library);
  return record;
}

}  // namespace tavimor
