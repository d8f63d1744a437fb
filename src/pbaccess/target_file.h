#pragma once
// PowerBuilder's target (.pbt) and workspace (.pbw) files, as PowerBuilder 8 and later keep
// an application: text in "Save Format v3.0" form, one statement per line made of a keyword
// and quoted values and ended by ";", some statements in "@begin NAME" ... "@end;" blocks.
// Keywords match without regard to case; a quoted value is a C string, where a backslash
// stands before a backslash or a quote ("dir\\app.pbt").
//
//   appname "name";  applib "lib.pbl";  LibList "a.pbl;dir\\b.pbl;x.pbd";   (a target)
//   @begin Targets  0 "dir\\app.pbt";  @end;  DefaultTarget "dir\\app.pbt"; (a workspace)
//
// The file is text in UTF-16 or UTF-8 (with a byte-order mark), UTF-8, or the CodePage
// setting's code page. Paths stay as written; target_application.h resolves them.
//
// PowerBuilder 2025's projects (.pbproj) and solutions (.pbsln) are read into the same
// records (project_file.h): everything that takes a target takes a project, and everything
// that takes a workspace a solution.

#include <string>
#include <vector>

namespace tavimor {

struct TargetFile {
  std::string AppName;               // appname
  std::string AppLib;                // applib; the first library of LibList when it is missing
  std::vector<std::string> LibList;  // the pieces of LibList in order, empty pieces left out
};

struct WorkspaceFile {
  std::vector<std::string> Targets;  // the Targets block's paths, in order
  std::string DefaultTarget;         // DefaultTarget, or empty
};

enum class TargetFileError {
  None,
  Missing,      // no such file
  Unreadable,   // not a regular file, or it cannot be read
  NotText,      // it holds bytes no text file holds, or it is far too large for one
  NoAppName,    // a target without appname
  NoLibList,    // a target without LibList (or with an empty one)
  NoTargets,    // a workspace that lists no target
  NotXml,       // a project or solution that is no well-formed XML, or declares a DTD
  NamesItself,  // a workspace that lists itself as one of its targets
};

// Reads a target, or a project when the path ends in ".pbproj"; on failure `target` is left
// empty and *fault says, for NotXml, what is wrong where, and for Unreadable, why (when it
// is known).
TargetFileError readTargetFile(const std::string& path, int codePage, TargetFile& target, std::string* fault = nullptr);
// Reads a workspace, or a solution when the path ends in ".pbsln"; likewise.
TargetFileError readWorkspaceFile(const std::string& path, int codePage, WorkspaceFile& workspace,
                                  std::string* fault = nullptr);

// Whether a path names a workspace (".pbw", ".pbsln") or a target (".pbt", ".pbproj"),
// letter case ignored.
bool isWorkspacePath(const std::string& path);
bool isTargetPath(const std::string& path);
// Whether a path names a solution (".pbsln") or a project (".pbproj"), letter case ignored.
bool isSolutionPath(const std::string& path);
bool isProjectPath(const std::string& path);

// The message box of a failure to read the file at `path` as a target or a workspace;
// `fault` is the XML fault of NotXml, or why the file is Unreadable.
inline constexpr const char* kTargetErrorCaption = "Target File Error";
inline constexpr const char* kWorkspaceErrorCaption = "Workspace File Error";
std::string targetFileErrorText(TargetFileError error, const std::string& path, const std::string& fault = {});
// The message of a workspace (or solution) that lists no target (or project) named `name`.
std::string noSuchTargetText(const std::string& workspacePath, const std::string& name);

}  // namespace tavimor
