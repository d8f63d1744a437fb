/*
 * Lists removal candidates in a tree grouped by kind and opens the class behind an activated row.
 * The candidates stay in candidates_, and each row stores its position in that vector under
 * kCandidateRole. Activation reads the position back, turns the candidate into a search hit and
 * lets the same opener as for search results do the navigation.
 */
#include "references/qt/unused_code_window.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "browser/search_results.h"
#include "window/pane_host.h"

namespace tavimor {
namespace {

constexpr int kCandidateRole = Qt::UserRole + 1;
constexpr const char* kObjectFunction = "function";
constexpr const char* kInstanceVariable = "instance variable";

// Where a candidate opens: its class, at the function for an object function; a member's
// class is its owner, a class or global function is its own entry.
SearchHit candidateHit(const UnusedCandidate& candidate) {
  SearchHit hit;
  // An instance variable opens its owner like an object function, but no item is set for it, so
  // the hit names just the class. For a function of_x owned by w_main, the hit is entry w_main,
  // item of_x.
  const bool member = candidate.Kind == kObjectFunction || candidate.Kind == kInstanceVariable;
  hit.EntryName = member ? candidate.Owner : candidate.Name;
  if (candidate.Kind == kObjectFunction) {
    // The item name means something only together with its kind, so both are set here or neither
    // is.
    hit.ItemKind = SourceItemKind::Function;
    hit.ItemName = candidate.Name;
  }
  return hit;
}

}  // namespace

TwUnusedCode::TwUnusedCode(PaneHost& host)
    : TwSheet(host, "TwUnusedCode", PaneStyle::Floating), tree_(new QTreeWidget(this)) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  tree_->setObjectName(QStringLiteral("TreeView1"));
  tree_->setColumnCount(3);
  tree_->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("In"), QStringLiteral("Why")});
  tree_->setUniformRowHeights(true);
  tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  tree_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  layout->addWidget(tree_);
  connect(tree_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) { openItem(item); });
}

void TwUnusedCode::showCandidates(std::vector<UnusedCandidate> candidates) {
  candidates_ = std::move(candidates);
  tree_->clear();
  // The candidates come by kind: one group per run of a kind.
  QList<QTreeWidgetItem*> groups;
  QTreeWidgetItem* group = nullptr;
  for (std::size_t i = 0; i < candidates_.size(); ++i) {
    const UnusedCandidate& candidate = candidates_[i];
    const QString kind = QString::fromStdString(candidate.Kind);
    // A new group starts when the kind differs from the current group's text; a kind that came
    // back after another one would get a second group.
    if (!group || group->text(0) != kind) {
      group = new QTreeWidgetItem(QStringList{kind});
      groups.append(group);
    }
    auto* row = new QTreeWidgetItem(
        group, QStringList{QString::fromStdString(candidate.Name), QString::fromStdString(candidate.Owner),
                           QString::fromStdString(candidate.Why)});
    // The row refers to the vector by position, so candidates_ must not be reordered or shortened
    // while these rows exist.
    row->setData(0, kCandidateRole, static_cast<qulonglong>(i));
  }
  tree_->addTopLevelItems(groups);
  tree_->expandAll();
  // Has to follow addTopLevelItems, since the span is a setting of the tree and not of a loose
  // item.
  for (QTreeWidgetItem* added : groups) added->setFirstColumnSpanned(true);
  setWindowTitle(QStringLiteral("Unused Code : %1 candidates").arg(candidates_.size()));
}

void TwUnusedCode::openItem(QTreeWidgetItem* item) {
  // Group rows have no candidate index and stop here.
  if (!item || !item->data(0, kCandidateRole).isValid()) return;
  const std::size_t index = item->data(0, kCandidateRole).toULongLong();
  if (index >= candidates_.size()) return;
  const SearchHit hit = candidateHit(candidates_[index]);
  host().guarded([&] { OpenSearchHit(host().controller(), hit); });
}

}  // namespace tavimor
