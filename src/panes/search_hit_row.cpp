#include "panes/search_hit_row.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVariantList>
#include <map>

#include "browser/controller.h"
#include "browser/search_hit_kind.h"
#include "browser/search_results.h"
#include "panes/search_hit_delegate.h"
#include "window/kind_icons.h"

namespace tavimor {

void setUpHitTree(QTreeWidget& tree) {
  tree.setColumnCount(3);
  tree.setHeaderHidden(true);
  tree.setRootIsDecorated(true);
  // Every row is one line of text beside a kind icon: one height for all spares the view
  // asking each of hundreds of thousands of rows for its size.
  tree.setUniformRowHeights(true);
  tree.header()->setSectionResizeMode(kHitItemColumn, QHeaderView::ResizeToContents);
  tree.header()->setSectionResizeMode(kHitLineColumn, QHeaderView::ResizeToContents);
  tree.setItemDelegateForColumn(kHitTextColumn, new SearchHitDelegate(&tree));
}

void setHitRow(QTreeWidgetItem& row, const SearchHit& hit) {
  row.setText(kHitItemColumn, QString::fromStdString(hitItemText(hit)));
  if (hit.InScript) {
    row.setText(kHitLineColumn, QString::number(hit.Line));
    row.setTextAlignment(kHitLineColumn, Qt::AlignRight | Qt::AlignVCenter);
  }
  QString text;
  QVariantList matches;
  for (const HitLineRun& run : hitLineRuns(hit)) {
    const QString part = QString::fromStdString(run.Text);
    if (run.Match) matches.append(QPoint(static_cast<int>(text.size()), static_cast<int>(part.size())));
    text += part;
  }
  row.setText(kHitTextColumn, text);
  row.setData(kHitTextColumn, SearchHitDelegate::kMatchRole, matches);
  const std::string locator = hitLocator(hit);
  row.setToolTip(kHitTextColumn,
                 QString::fromStdString(locator.empty() ? hit.EntryName : hit.EntryName + "." + locator));
}

void showHitKinds(QTreeWidgetItem& group, const std::vector<SearchHit>& hits, const TController& controller,
                  const KindImageList& images) {
  group.setData(0, kKindStageRole, searchHitKindStage(controller, group.text(0).toStdString()));
  // One icon per kind, shared by the rows: a search may have hundreds of thousands of hits.
  std::map<ObjectKind, QIcon> icons;
  auto iconOf = [&](ObjectKind kind) -> const QIcon& {
    auto [at, added] = icons.try_emplace(kind);
    if (added) at->second = images.icon(kind);
    return at->second;
  };
  for (int i = 0; i < group.childCount(); ++i) {
    QTreeWidgetItem& item = *group.child(i);
    const SearchHit& hit = hits[item.data(0, kHitRole).toULongLong()];
    item.setIcon(0, iconOf(searchHitKind(controller, hit)));
    if (i == 0) {
      SearchHit classHit = hit;  // the group shows its class's own kind
      classHit.ItemKind = SourceItemKind::Class;
      group.setIcon(0, iconOf(searchHitKind(controller, classHit)));
    }
  }
}

void refreshHitKinds(QTreeWidget& tree, const std::vector<SearchHit>& hits, const TController& controller,
                     const KindImageList& images) {
  for (int i = 0; i < tree.topLevelItemCount(); ++i) {
    QTreeWidgetItem& group = *tree.topLevelItem(i);
    if (group.data(0, kKindStageRole).toInt() != searchHitKindStage(controller, group.text(0).toStdString()))
      showHitKinds(group, hits, controller, images);
  }
}

}  // namespace tavimor
