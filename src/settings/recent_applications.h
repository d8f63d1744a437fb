#pragma once
// The applications opened last from a file: the targets, workspaces, solutions, projects
// and library lists (";"-joined, as LastTarget holds them), most recent first, at most nine.
// They live in a section of their own, "RecentApplications", keys Recent1 ... Recent9, each
// value between double quotes; the section is written whole, within the one write that
// records the last application (settings_store.h, WriteLastApplication).

#include <string>
#include <vector>

#include "settings/settings_record.h"

namespace tavimor {

class ProfileDocument;

inline constexpr int kRecentApplications = 9;
inline constexpr const char* kRecentApplicationsSection = "RecentApplications";

// The list in the file, in order; empty and repeated entries are left out.
std::vector<std::string> readRecentApplications(const ProfileDocument& doc);
std::vector<std::string> ReadRecentApplications(const SettingsContext& store);

// Puts `opened` first in the file's list and writes the section anew: every other key of
// it goes. A path that cannot stand on one line of the file is not remembered.
void rememberRecentApplication(ProfileDocument& doc, const std::string& opened);

}  // namespace tavimor
