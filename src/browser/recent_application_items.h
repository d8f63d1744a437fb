#pragma once
// What File > Recent Applications shows: one item per application opened last from a file
// (settings/recent_applications.h), most recent first, each reopening what it names as
// Open Target or Workspace does.

#include <string>
#include <vector>

namespace tavimor {

struct RecentApplicationItem {
  std::string caption;  // "&1 ordentry.pbsln"; a library list names its libraries
  std::string tip;      // the path; a library list's paths one a line
  std::string path;     // what reopening opens
  bool available;       // false when a file it names is gone: the item is greyed
};

std::vector<RecentApplicationItem> recentApplicationItems(const std::vector<std::string>& remembered);

}  // namespace tavimor
