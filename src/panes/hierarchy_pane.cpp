#include "panes/hierarchy_pane.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QVBoxLayout>

#include "browser/class_selection.h"
#include "browser/controller.h"
#include "panes/pane_tree.h"
#include "printing/qt/pane_printing.h"
#include "window/pane_host.h"

namespace tavimor {
namespace {
constexpr int kIndexRole = Qt::UserRole;  // a node's position in NodeNames
}  // namespace

TwHierarchy::TwHierarchy(PaneHost& host) : TwSheet(host, "TwHierarchy") {
  setWindowTitle(QStringLiteral("Hierarchy"));

  // While a long operation runs the selection does not move at all.
  TreeView1 = newPaneTree(this, 19, [&controller = host.controller()] { return controller.state.Busy; });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(TreeView1);
  TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
  keepSelectionOnRightClick(TreeView1);
  connect(TreeView1, &QWidget::customContextMenuRequested, this, &TwHierarchy::TreeView1MouseDown);
}

TwHierarchy::~TwHierarchy() = default;

QTreeWidgetItem* TwHierarchy::node(int index) const {
  if (index < 0 || index >= static_cast<int>(nodes_.size())) return nullptr;
  return nodes_[index];
}

// The selection handler listens to the refusing model that replaced the tree's own.
void TwHierarchy::attachHandlers() {
  activationAttached_ = true;
  if (changeHandler_) return;
  changeHandler_ = connect(TreeView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
                           [this](const QModelIndex& current) { TreeView1Change(current); });
}

void TwHierarchy::detachHandlers() {
  activationAttached_ = false;
  if (changeHandler_) disconnect(changeHandler_);
  changeHandler_ = {};
}

void TwHierarchy::ShowHierarchy(TpLibObject* object) {
  NodeNames.clear();
  detachHandlers();
  TreeView1->setUpdatesEnabled(false);
  TreeView1->clear();
  nodes_.clear();
  if (!object) {
    // The handlers stay detached: activating the empty pane does nothing.
    TreeView1->setUpdatesEnabled(true);
    return;
  }
  NodeNames = hierarchyNodes(object, host().controller().settings.AncestorEvents);
  nodes_.reserve(NodeNames.size());
  const KindImageList& images = host().kindImages();
  for (size_t i = 0; i < NodeNames.size(); ++i) {
    const HierarchyNode& entry = NodeNames[i];
    QTreeWidgetItem* item =
        entry.Parent >= 0 ? new QTreeWidgetItem(nodes_[entry.Parent]) : new QTreeWidgetItem(TreeView1);
    item->setText(0, QString::fromStdString(entry.Name));
    item->setIcon(0, images.icon(entry.Kind));
    item->setData(0, kIndexRole, static_cast<int>(i));
    nodes_.push_back(item);
  }
  TreeView1->expandAll();
  TreeView1->scrollToTop();
  TreeView1->setUpdatesEnabled(true);
  attachHandlers();
}

bool TwHierarchy::SelectHierarchyItem(const ObjectLocator& locator) {
  QTreeWidgetItem* item = node(locateHierarchyNode(NodeNames, locator));
  if (!item) return false;
  frameWidget().raise();
  if (subWindow()) host().paneArea()->setActiveSubWindow(subWindow());
  TreeView1->scrollToItem(item);
  if (TreeView1->currentItem() == item) {
    // Already selected: nothing changes, so the script is shown here.
    if (!host().controller().state.Busy) ShowSelectedItem();
  } else {
    TreeView1->setCurrentItem(item);  // the change shows the script through the handler
  }
  return true;
}

int TwHierarchy::selectedIndex() const {
  QTreeWidgetItem* item = TreeView1->currentItem();
  if (!item) return -1;
  bool known = false;
  const int index = item->data(0, kIndexRole).toInt(&known);
  return known && index >= 0 && index < static_cast<int>(NodeNames.size()) ? index : -1;
}

void TwHierarchy::ShowSelectedItem() {
  SelectionShown = true;
  const int index = selectedIndex();
  if (index < 0 || !NodeNames[index].Entity) return;
  TpRoot* entity = NodeNames[index].Entity;
  host().guarded([this, entity] { SelectScript(host().controller(), entity, true); });
}

void TwHierarchy::TreeView1Change(const QModelIndex& current) {
  if (current.isValid()) ShowSelectedItem();
}

void TwHierarchy::FormActivate() {
  TwSheet::FormActivate();
  if (activationAttached_) beginDeferredShow();
}

void TwHierarchy::ActivationTick() { finishDeferredShow(); }

void TwHierarchy::TreeView1MouseDown(const QPoint& pos) {
  host().setCurrentPane(this);
  popupPaneMenu(TreeView1->viewport()->mapToGlobal(pos));
}

void TwHierarchy::closeEvent(QCloseEvent* event) {
  detachHandlers();
  TwSheet::closeEvent(event);
  if (event->isAccepted()) NodeNames.clear();
}

void TwHierarchy::PrintPane() {
  printing::runPaneReport(host(), [this](const printing::ReportLayout& layout) {
    return printing::hierarchyReport(host().controller(), NodeNames, layout);
  });
  TwSheet::PrintPane();
}

}  // namespace tavimor
