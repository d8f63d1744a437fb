#include "panes/search_results_window.h"

#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>

#include "browser/controller.h"
#include "browser/results_fill.h"
#include "browser/search_results.h"
#include "panes/search_hit_row.h"
#include "window/kind_icons.h"
#include "window/pane_host.h"

namespace tavimor {

TwSearchResults::TwSearchResults(PaneHost& host)
    : TwSheet(host, "TwSearchResults", PaneStyle::Floating), tree_(new QTreeWidget(this)) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  tree_->setObjectName(QStringLiteral("TreeView1"));
  setUpHitTree(*tree_);
  layout->addWidget(tree_);
  connect(tree_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) { openItem(item); });
}

void TwSearchResults::showHits(std::vector<SearchHit> hits) {
  hits_ = std::move(hits);
  hitItems_.clear();
  tree_->clear();
  filling_ = true;
  // The fill pumps messages, so the windows repaint and Cancel stops it; a pump may close
  // this window, and then the fill ends there.
  const QPointer<TwSearchResults> alive(this);
  ResultsFill fill(host().controller());
  // The groups are built, icons and all, before the tree gets them, then handed over at once
  // and expanded in one layout: a group added to, expanded or changed in the shown tree
  // would lay the whole tree out again, which grows with the square of the hits.
  QList<QTreeWidgetItem*> groups;
  QTreeWidgetItem* group = nullptr;
  QString groupName;
  std::size_t added = 0;
  for (; added < hits_.size(); ++added) {
    if (!fill.next(added)) break;
    if (!alive) {
      qDeleteAll(groups);
      return;
    }
    const SearchHit& hit = hits_[added];
    const QString name = QString::fromStdString(hit.EntryName);
    if (!group || groupName != name) {
      group = new QTreeWidgetItem(QStringList{name});
      groupName = name;
      groups.append(group);
    }
    auto* item = new QTreeWidgetItem(group);
    setHitRow(*item, hit);
    item->setData(0, kHitRole, static_cast<qulonglong>(added));
    hitItems_.push_back(item);
  }
  hits_.resize(added);  // a cancelled fill shows the hits added before Cancel
  for (QTreeWidgetItem* built : groups) showHitKinds(*built, hits_, host().controller(), host().kindImages());
  tree_->addTopLevelItems(groups);
  tree_->expandAll();
  for (QTreeWidgetItem* shown : groups) shown->setFirstColumnSpanned(true);
  setWindowTitle(QString::fromStdString(searchResultsCaption(hits_)));
  filling_ = false;
  fill.finish();  // pumps: the last use of this window here
}

void TwSearchResults::openItem(QTreeWidgetItem* item) {
  if (filling_ || !item || !item->data(0, kHitRole).isValid()) return;
  const std::size_t index = item->data(0, kHitRole).toULongLong();
  if (index >= hits_.size()) return;
  const SearchHit hit = hits_[index];  // opening the hit may refill the panes, never this list
  host().guarded([&] { OpenSearchHit(host().controller(), hit); });
  // Opening completed the class and its ancestors: their kinds are now the model's.
  refreshHitKinds(*tree_, hits_, host().controller(), host().kindImages());
}

void TwSearchResults::openNeighbour(int step) {
  if (filling_ || hitItems_.empty()) return;
  const auto at = std::find(hitItems_.begin(), hitItems_.end(), tree_->currentItem());
  std::optional<std::size_t> current;
  if (at != hitItems_.end()) current = static_cast<std::size_t>(at - hitItems_.begin());
  const std::optional<std::size_t> index = neighbourHit(hitItems_.size(), current, step);
  if (!index) return;
  tree_->setCurrentItem(hitItems_[*index]);
  openItem(hitItems_[*index]);
}

}  // namespace tavimor
