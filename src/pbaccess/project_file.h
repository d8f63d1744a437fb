#pragma once
// PowerBuilder 2025's project (.pbproj) and solution (.pbsln) files: XML that keeps what a
// target and a workspace keep, read into the same records.
//
//   <Project> <Application Name="app"/>
//             <Libraries AppEntry="app.pbl"> <Library Path="app.pbl"/> ... </Libraries>
//   <Solution> <Projects Default="app.pbproj"> <Project Path="app.pbproj"/> ... </Projects>
//
// Names of elements and attributes match without regard to case. Paths stay as written
// (relative to the file, with backslashes); target_application.h resolves them.

#include <string>
#include <string_view>

#include "pbaccess/target_file.h"

namespace tavimor {

// The project in `bytes`; on failure `target` is left empty and a malformed document's
// first fault is in `fault` ("line 3, column 5: mismatched tag").
TargetFileError readProjectXml(std::string_view bytes, TargetFile& target, std::string& fault);
// The solution in `bytes`, likewise.
TargetFileError readSolutionXml(std::string_view bytes, WorkspaceFile& workspace, std::string& fault);

}  // namespace tavimor
