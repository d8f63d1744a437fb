/*
 * Shows search hits as a two-level tree, class rows on top and one row per hit below, and opens
 * the hit whose row is activated. The hits stay in hits_ and a hit row carries only its position
 * there under kHitRole, so the list and the tree have to be replaced together. After a hit is
 * opened the kind icons are refreshed from the same list.
 */
#include "references/qt/references_window.h"

#include <QVBoxLayout>

#include "browser/controller.h"
#include "browser/search_results.h"
#include "panes/search_hit_row.h"
#include "window/kind_icons.h"
#include "window/pane_host.h"

namespace tavimor {

TwReferences::TwReferences(PaneHost& host)
    : TwSheet(host, "TwReferences", PaneStyle::Floating), tree_(new QTreeWidget(this)) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  tree_->setObjectName(QStringLiteral("TreeView1"));
  setUpHitTree(*tree_);
  layout->addWidget(tree_);
  connect(tree_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) { openItem(item); });
}

void TwReferences::showReferences(std::vector<SearchHit> hits, const std::string& caption) {
  hits_ = std::move(hits);
  tree_->clear();
  // Built whole before the tree gets them, so the tree is laid out once.
  QList<QTreeWidgetItem*> groups;
  QTreeWidgetItem* group = nullptr;
  for (std::size_t i = 0; i < hits_.size(); ++i) {
    const SearchHit& hit = hits_[i];
    const QString name = QString::fromStdString(hit.EntryName);
    // Only the previous row's class is compared, so hits must come in class order: w_a, w_a, w_b
    // makes two groups, w_a, w_b, w_a makes three.
    if (!group || group->text(0) != name) {
      group = new QTreeWidgetItem(QStringList{name});
      groups.append(group);
    }
    auto* item = new QTreeWidgetItem(group);
    setHitRow(*item, hit);
    item->setData(0, kHitRole, static_cast<qulonglong>(i));
  }
  for (QTreeWidgetItem* built : groups) showHitKinds(*built, hits_, host().controller(), host().kindImages());
  tree_->addTopLevelItems(groups);
  tree_->expandAll();
  // Spanning is kept by the tree view, so it can be set only once the items belong to the tree.
  for (QTreeWidgetItem* added : groups) added->setFirstColumnSpanned(true);
  setWindowTitle(QString::fromStdString(caption));
}

void TwReferences::openItem(QTreeWidgetItem* item) {
  // Class rows are given no hit index, so activating one does nothing.
  if (!item || !item->data(0, kHitRole).isValid()) return;
  const std::size_t index = item->data(0, kHitRole).toULongLong();
  if (index >= hits_.size()) return;
  const SearchHit hit = hits_[index];  // opening the hit may refill the panes, never this list
  host().guarded([&] { OpenSearchHit(host().controller(), hit); });
  // Opening completed the class and its ancestors: their kinds are now the model's.
  refreshHitKinds(*tree_, hits_, host().controller(), host().kindImages());
}

}  // namespace tavimor
