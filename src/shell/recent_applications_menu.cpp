#include "shell/recent_applications_menu.h"

#include <QAction>

#include "shell/message_box.h"

namespace tavimor {

RecentApplicationsMenu::RecentApplicationsMenu(Source source, QWidget* parent)
    : QMenu(QStringLiteral("Recent &Applications"), parent), source_(std::move(source)) {
  setObjectName(QStringLiteral("RecentApplications1"));
  menuAction()->setObjectName(QStringLiteral("RecentApplications1"));
  setToolTipsVisible(true);
}

void RecentApplicationsMenu::rebuild() {
  clear();
  const bool busy = source_.busy();
  const std::vector<RecentApplicationItem> items = source_.items();
  menuAction()->setEnabled(!items.empty());
  for (const RecentApplicationItem& item : items) {
    QAction* action = addAction(toQString(item.caption));
    action->setToolTip(toQString(item.tip));
    action->setEnabled(item.available && !busy);
    const std::string path = item.path;
    connect(action, &QAction::triggered, this, [this, path] { source_.open(path); });
  }
}

}  // namespace tavimor
