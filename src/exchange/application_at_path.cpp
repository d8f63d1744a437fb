/*
 * Reduces one path to a list of libraries. A workspace is narrowed to one target, the target is
 * read, and the libraries of its application are returned; a path of neither kind becomes a list
 * of itself. Each failure returns an empty list with the reason in *error, so error must not be
 * null.
 */
#include "exchange/application_at_path.h"

#include <filesystem>

#include "pbaccess/target_application.h"
#include "pbaccess/target_file.h"

namespace tavimor {

std::vector<std::string> applicationLibrariesAt(const std::string& path, int codePage, const WinePrefix& prefix,
                                                std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    *error = path + " was not found.";
    return {};
  }
  // Made absolute and normalised by text alone: "../b/app.pbl" read from /w/a gives /w/b/app.pbl.
  if (!isWorkspacePath(path) && !isTargetPath(path)) return {fs::absolute(path).lexically_normal().string()};

  std::string targetPath = path;
  std::string workspaceDirectory;
  std::string fault;
  if (isWorkspacePath(path)) {
    WorkspaceFile workspace;
    if (const TargetFileError rc = readWorkspaceFile(path, codePage, workspace, &fault); rc != TargetFileError::None) {
      *error = targetFileErrorText(rc, path, fault);
      return {};
    }
    const std::string chosen = !workspace.DefaultTarget.empty() ? workspace.DefaultTarget
                               : workspace.Targets.empty()      ? std::string()
                                                                : workspace.Targets.front();
    if (chosen.empty()) {
      *error = "The file \"" + path + "\" names no target.";
      return {};
    }
    // Stays empty when the path is itself a target; otherwise it serves both to find the target
    // and to resolve its application.
    workspaceDirectory = fs::path(path).parent_path().string();
    targetPath = targetPathFrom(workspaceDirectory, chosen, prefix);
  }
  TargetFile target;
  if (const TargetFileError rc = readTargetFile(targetPath, codePage, target, &fault); rc != TargetFileError::None) {
    *error = targetFileErrorText(rc, targetPath, fault);
    return {};
  }
  ApplicationRecord record = targetApplication(target, targetPath, workspaceDirectory, prefix);
  // Position 0 repeats the application's library, which the library list starts with.
  if (!record.Libraries.empty()) record.Libraries.erase(record.Libraries.begin());
  return record.Libraries;
}

}  // namespace tavimor
