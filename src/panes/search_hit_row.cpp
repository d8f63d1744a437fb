#include "panes/search_hit_row.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVariantList>

#include "browser/search_results.h"
#include "panes/search_hit_delegate.h"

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

}  // namespace tavimor
