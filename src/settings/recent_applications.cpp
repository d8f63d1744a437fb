/*
 * Keeps the recent application paths as numbered keys, from Recent1 up, in one section of the
 * settings document. Remembering a path reads the list through the same filter as any reader, so
 * damaged or repeated entries vanish at the next rewrite.
 */
#include "settings/recent_applications.h"

#include <algorithm>

#include "platform/profile_file.h"
#include "settings/recent_list.h"

namespace tavimor {
namespace {

std::string recentKey(int n) { return "Recent" + std::to_string(n); }

// Control characters such as line breaks are refused. The cast matters where char is signed: bytes
// from 0x80 up would be negative and count as below 0x20.
bool storable(const std::string& path) {
  return !path.empty() &&
         std::none_of(path.begin(), path.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

}  // namespace

std::vector<std::string> readRecentApplications(const ProfileDocument& doc) {
  std::vector<std::string> list;
  for (int n = 1; n <= kRecentApplications; ++n) {
    const std::optional<std::string> path = doc.value(kRecentApplicationsSection, recentKey(n));
    // A gap does not end the list: Recent1 and Recent3 give two entries.
    if (!path || !storable(*path)) continue;
    if (std::find(list.begin(), list.end(), *path) == list.end()) list.push_back(*path);
  }
  return list;
}

std::vector<std::string> ReadRecentApplications(const SettingsContext& store) {
  return readRecentApplications(ProfileDocument::load(store.location.SettingsPath));
}

void rememberRecentApplication(ProfileDocument& doc, const std::string& opened) {
  if (!storable(opened)) return;
  const std::vector<std::string> list = putFirst(readRecentApplications(doc), opened, kRecentApplications);
  // Old keys go first, so a shorter list leaves no stale ones.
  for (const std::string& key : doc.sectionKeys(kRecentApplicationsSection))
    doc.deleteKey(kRecentApplicationsSection, key);
  int n = 0;
  for (const std::string& path : list) doc.writeString(kRecentApplicationsSection, recentKey(++n), "\"" + path + "\"");
}

}  // namespace tavimor
