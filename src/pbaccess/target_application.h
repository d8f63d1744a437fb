#pragma once
// A target turned into the application record that PB.INI gives: the application, its
// library and the library list, with every path resolved to a local file, so that the
// library check, the load and Refresh Application treat both alike.
//
// A library path of a target is relative to the target's folder, absolute, or a Windows
// path (C:\...) that resolves through the Wine prefix; components match without regard to
// case. PowerBuilder 2022 under source control keeps no libraries in the checkout: a
// library missing at a path P relative to the workspace's folder is the source folder
// ws_objects/P.src beside the workspace when that folder exists. A target opened on its
// own looks for ws_objects in its own folder and in each folder above it, nearest first.
// A missing .pbd (compiled only, nothing to browse) is left out of the list; any other
// missing library stays, for the library check to report.

#include <string>
#include <vector>

#include "pbaccess/target_file.h"
#include "platform/wine_prefix.h"

namespace tavimor {

struct ApplicationRecord {
  std::string Name;                    // the application
  std::string Library;                 // its own library
  std::vector<std::string> Libraries;  // [0] the application library, then the library list
};

// The record of `target`, read from the file at `targetPath`. `workspaceDirectory` is the
// folder of the workspace the target was chosen in, or empty for a target on its own.
ApplicationRecord targetApplication(const TargetFile& target, const std::string& targetPath,
                                    const std::string& workspaceDirectory, const WinePrefix& prefix);

// The local path of a path written in a target or workspace file, from the folder it lies in.
std::string targetPathFrom(const std::string& directory, const std::string& written, const WinePrefix& prefix);

}  // namespace tavimor
