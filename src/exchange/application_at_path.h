#pragma once
// The libraries of an application named by one path, for a comparison beside the application
// being browsed: a target or project, a workspace or solution (its default target or
// project), a library (PBL or PBD) or a folder of exported source.

#include <string>
#include <vector>

namespace tavimor {

class WinePrefix;

// The libraries in the load's order as local paths; empty with the reason in *error.
std::vector<std::string> applicationLibrariesAt(const std::string& path, int codePage, const WinePrefix& prefix,
                                                std::string* error);

}  // namespace tavimor
