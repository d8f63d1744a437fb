#include "panes/usearch.h"

#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

#include "browser/controller.h"
#include "browser/search_results.h"
#include "shell/mdiframe.h"

namespace tavimor {
namespace {

constexpr int kHitRole = Qt::UserRole + 1;

}  // namespace

TwSearchResults::TwSearchResults(TMainForm& mainForm)
    : TwSheet(mainForm, "TwSearchResults", PaneStyle::Floating), tree_(new QTreeWidget(this)) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  tree_->setObjectName(QStringLiteral("TreeView1"));
  tree_->setColumnCount(2);
  tree_->setHeaderHidden(true);
  tree_->setRootIsDecorated(true);
  tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  layout->addWidget(tree_);
  connect(tree_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) { openItem(item); });
}

void TwSearchResults::showHits(std::vector<SearchHit> hits) {
  hits_ = std::move(hits);
  hitItems_.clear();
  tree_->clear();
  QTreeWidgetItem* group = nullptr;
  for (std::size_t i = 0; i < hits_.size(); ++i) {
    const SearchHit& hit = hits_[i];
    if (!group || group->text(0) != QString::fromStdString(hit.EntryName)) {
      group = new QTreeWidgetItem(tree_, {QString::fromStdString(hit.EntryName)});
      group->setFirstColumnSpanned(true);
      group->setExpanded(true);
    }
    const QString line = hit.InScript ? QString::number(hit.Line) : QString();
    auto* item = new QTreeWidgetItem(group, {line, QString::fromStdString(hit.Text)});
    item->setData(0, kHitRole, static_cast<qulonglong>(i));
    const std::string locator = hitLocator(hit);
    item->setToolTip(1, QString::fromStdString(locator.empty() ? hit.EntryName : hit.EntryName + "." + locator));
    hitItems_.push_back(item);
  }
  setWindowTitle(QString::fromStdString(searchResultsCaption(hits_)));
}

void TwSearchResults::openItem(QTreeWidgetItem* item) {
  if (!item || !item->data(0, kHitRole).isValid()) return;
  const std::size_t index = item->data(0, kHitRole).toULongLong();
  if (index >= hits_.size()) return;
  const SearchHit hit = hits_[index];  // opening the hit may refill the panes, never this list
  mainForm().guarded([&] { OpenSearchHit(mainForm().controller(), hit); });
}

void TwSearchResults::openNeighbour(int step) {
  if (hitItems_.empty()) return;
  QTreeWidgetItem* current = tree_->currentItem();
  auto at = std::find(hitItems_.begin(), hitItems_.end(), current);
  long index = at == hitItems_.end() ? (step > 0 ? -1 : static_cast<long>(hitItems_.size())) : at - hitItems_.begin();
  index = std::clamp<long>(index + step, 0, static_cast<long>(hitItems_.size()) - 1);
  tree_->setCurrentItem(hitItems_[static_cast<std::size_t>(index)]);
  openItem(hitItems_[static_cast<std::size_t>(index)]);
}

}  // namespace tavimor
