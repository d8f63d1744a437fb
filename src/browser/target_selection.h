#pragma once
// Applications kept as PowerBuilder 8 and later keep them: a target (.pbt) opens its
// application at once, a workspace (.pbw) offers its targets in the Select Application pane
// (the default target preselected) and nothing else. PowerBuilder 2025's project (.pbproj)
// is taken as a target and its solution (.pbsln) as a workspace. A target becomes the same application
// record PB.INI gives, so the library check, the load and Refresh run unchanged; none of the
// PB.INI steps (locating it, its messages, the clean-up) runs for one. The file opened
// becomes the TargetSource that later selections offer again, and LastTarget remembers it
// together with AppName and AppLib.

#include <string>
#include <vector>

namespace tavimor {

class TController;
struct SelectAppFill;

// The target or workspace named on the command line: the first argument ending in ".pbt",
// ".pbw", ".pbproj" or ".pbsln", made absolute (a second copy hands it to the first, which runs elsewhere); empty
// when there is none. Other arguments are left to others ("/s", libraries).
std::string targetFileArgument(const std::vector<std::string>& arguments);

// The message of a library of a target that does not exist.
inline constexpr const char* kLibraryMissingCaption = "Library Missing";
std::string libraryMissingText(const std::string& library);

// The message of a target whose application is not in its library (the load finds that).
inline constexpr const char* kApplicationMissingCaption = "Application Missing";
std::string applicationMissingText(const std::string& name, const std::string& library);

// The file dialog's filter of Open Target or Workspace: everything this opens, then
// solutions and projects, then libraries.
inline constexpr const char* kOpenTargetFilter =
    "PowerBuilder Solutions, Workspaces, Targets and Libraries (*.pbsln *.pbproj *.pbw *.pbt *.pbl *.pbd);;"
    "PowerBuilder Solutions and Projects (*.pbsln *.pbproj);;PowerBuilder Libraries (*.pbl *.pbd)";

// Opens a target or a workspace (by its extension: ".pbw" and ".pbsln" are workspaces,
// anything else a target), or libraries (library_list_opening.h). A file that cannot be read as one is
// reported and nothing else changes.
void OpenTargetFile(TController& controller, const std::string& path);

// Whether OpenTargetFile can open the file: a library list whose libraries can be read, a
// target that can be read and whose libraries can, a workspace that can be read. False after
// the box that says why; nothing else changes.
bool VerifyTargetFile(TController& controller, const std::string& path);

// Opens the application of the target at `targetPath`, chosen in the workspace at
// `workspacePath` (empty for a target on its own): records it as the last application,
// checks its libraries and makes it current (kStepLoadApplication follows). A missing library is reported
// ("Library Missing") and kStepSelectApplication offers the targets again. False, after a message, when the
// target cannot be read.
bool OpenTargetApplication(TController& controller, const std::string& targetPath, const std::string& workspacePath);

// The start-up option "last" with a LastTarget: a target opens again; a workspace opens the
// target of the last application (AppName and AppLib) when it still lists one, else it
// offers its targets.
void OpenLastTarget(TController& controller, const std::string& lastTarget);

// The Select Application pane's items for the TargetSource: one per target of the
// workspace (or the one target), application name + TAB + the target as written, sorted,
// the default target selected. A workspace that cannot be read is reported.
SelectAppFill fillTargetSelection(TController& controller);

// The choice of a target's item: opens its application. False when the pane is to stay
// (no such item, or a target that cannot be read).
bool chooseTargetItem(TController& controller, const std::string& item);

// The target of the workspace whose appname or file stem is `name` (letter case ignored),
// or with an empty name the default target, else the first; its local path, or empty after
// a message when there is none.
std::string workspaceTarget(TController& controller, const std::string& workspacePath, const std::string& name);

}  // namespace tavimor
