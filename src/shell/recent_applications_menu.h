#pragma once
// File > Recent Applications: a submenu filled afresh each time the File menu opens with the
// applications opened last from a file, most recent first, and disabled while there are none. An item reopens what it
// names; one whose file is gone is greyed, and every item shows its path in its tip. While an operation runs, the items
// are disabled, as Open Target or Workspace is.

#include <QMenu>
#include <functional>
#include <string>
#include <vector>

#include "browser/recent_application_items.h"

namespace tavimor {

class RecentApplicationsMenu : public QMenu {
  Q_OBJECT

 public:
  struct Source {
    std::function<std::vector<RecentApplicationItem>()> items;
    std::function<bool()> busy;
    std::function<void(const std::string&)> open;
  };
  RecentApplicationsMenu(Source source, QWidget* parent);

  // Fills the menu from the source.
  void rebuild();

 private:
  Source source_;
};

}  // namespace tavimor
