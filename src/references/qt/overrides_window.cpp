/*
 * Shows the override rows as a flat list and opens the class behind a row. showOverrides keeps the
 * rows and the item's name, and gives each line of the tree its position in rows_; openItem
 * follows that position back to build a search hit for OpenSearchHit. The tree and rows_ must
 * therefore be replaced together, or a line would open the wrong class.
 */
#include "references/qt/overrides_window.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "browser/controller.h"
#include "browser/search_hit_kind.h"
#include "browser/search_results.h"
#include "window/kind_icons.h"
#include "window/pane_host.h"

namespace tavimor {
namespace {

// Holds a line's index into rows_, under a role above those Qt uses itself.
constexpr int kRowRole = Qt::UserRole + 1;

// A hit at the item of the class, opened as a hit of Find in Application opens: the class
// selected, then its item in the Hierarchy pane.
SearchHit itemHit(const std::string& className, const std::string& item) {
  SearchHit hit;
  hit.EntryName = className;
  hit.ItemKind = SourceItemKind::Event;
  // "cb_ok.clicked" is split into control "cb_ok" and item "clicked"; without a dot the control
  // name stays empty.
  if (const std::size_t dot = item.find('.'); dot != std::string::npos) {
    hit.ControlName = item.substr(0, dot);
    hit.ItemName = item.substr(dot + 1);
  } else {
    hit.ItemName = item;
  }
  return hit;
}

}  // namespace

// For example "Overrides of w_main.clicked : 3 classes"; an ancestor row is counted as well.
std::string overridesCaption(const std::string& className, const std::string& item, std::size_t rows) {
  return "Overrides of " + className + "." + item + " : " + std::to_string(rows) + " classes";
}

TwOverrides::TwOverrides(PaneHost& host)
    : TwSheet(host, "TwOverrides", PaneStyle::Floating), tree_(new QTreeWidget(this)) {
  // Lets the window appear without taking the keyboard focus from the pane the user is working in.
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  tree_->setObjectName(QStringLiteral("TreeView1"));
  tree_->setColumnCount(3);
  tree_->setHeaderLabels({QStringLiteral("Class"), QStringLiteral("Depth"), QStringLiteral("Does")});
  tree_->setRootIsDecorated(false);
  // Every row is a single line, so Qt can measure one row instead of all of them.
  tree_->setUniformRowHeights(true);
  tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  layout->addWidget(tree_);
  connect(tree_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) { openItem(item); });
}

void TwOverrides::showOverrides(std::vector<OverrideRow> rows, const std::string& className, const std::string& item) {
  rows_ = std::move(rows);
  item_ = item;
  tree_->clear();
  const KindImageList& images = host().kindImages();
  const TController& controller = host().controller();
  QList<QTreeWidgetItem*> items;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const OverrideRow& row = rows_[i];
    auto* shown = new QTreeWidgetItem(QStringList{QString::fromStdString(row.ClassName), QString::number(row.Depth),
                                                  QString::fromStdString(row.Kind)});
    SearchHit classHit;  // the row shows its class's own kind
    classHit.EntryName = row.ClassName;
    shown->setIcon(0, images.icon(searchHitKind(controller, classHit)));
    shown->setData(0, kRowRole, static_cast<qulonglong>(i));
    items.append(shown);
  }
  tree_->addTopLevelItems(items);
  // The count must come from rows_, since the parameter `rows` was moved from above.
  setWindowTitle(QString::fromStdString(overridesCaption(className, item, rows_.size())));
}

void TwOverrides::openItem(QTreeWidgetItem* item) {
  if (!item || !item->data(0, kRowRole).isValid()) return;
  const std::size_t index = item->data(0, kRowRole).toULongLong();
  if (index >= rows_.size()) return;
  // The hit has its own copies of the names, so it does not depend on rows_ while the class is
  // being opened.
  const SearchHit hit = itemHit(rows_[index].ClassName, item_);
  host().guarded([&] { OpenSearchHit(host().controller(), hit); });
}

}  // namespace tavimor
