#include "panes/hierarchy_pane.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QVBoxLayout>

#include "browser/class_selection.h"
#include "browser/controller.h"
#include "browser/datawindow_users.h"
#include "panes/pane_tree.h"
#include "printing/qt/pane_printing.h"
#include "window/pane_host.h"

namespace tavimor {
TwHierarchy::TwHierarchy(PaneHost& host) : TwSheet(host, "TwHierarchy") {
  setWindowTitle(QStringLiteral("Hierarchy"));

  // While a long operation runs the selection does not move at all.
  model_ = new PaneTreeModel(host.kindImages(), this);
  TreeView1 = newPaneTree(this, model_, 19, [&controller = host.controller()] { return controller.state.Busy; });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(TreeView1);
  TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
  keepSelectionOnRightClick(TreeView1);
  connect(TreeView1, &QWidget::customContextMenuRequested, this, &TwHierarchy::TreeView1MouseDown);
}

TwHierarchy::~TwHierarchy() = default;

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
  detachHandlers();
  TreeView1->setUpdatesEnabled(false);
  model_->clear();
  NodeNames.clear();
  if (!object) {
    // The handlers stay detached: activating the empty pane does nothing.
    TreeView1->setUpdatesEnabled(true);
    return;
  }
  NodeNames = hierarchyNodes(object, host().controller().settings.AncestorEvents);
  hints_.clear();
  for (const HierarchyNode& node : NodeNames) hints_.push_back(dataObjectHint(node.Entity));
  model_->setNodes({NodeNames.size(), [this](size_t i) { return NodeNames[i].Name; },
                    [this](size_t i) { return static_cast<int>(NodeNames[i].Kind); },
                    [this](size_t i) { return NodeNames[i].Parent; }, [this](size_t i) { return hints_[i]; }});
  TreeView1->expandAll();
  TreeView1->scrollToTop();
  TreeView1->setUpdatesEnabled(true);
  attachHandlers();
}

bool TwHierarchy::SelectHierarchyItem(const ObjectLocator& locator) {
  const QModelIndex item = node(locateHierarchyNode(NodeNames, locator));
  if (!item.isValid()) return false;
  frameWidget().raise();
  if (subWindow()) host().paneArea()->setActiveSubWindow(subWindow());
  TreeView1->scrollTo(item);
  if (TreeView1->currentIndex() == item) {
    // Already selected: nothing changes, so the script is shown here.
    if (!host().controller().state.Busy) ShowSelectedItem();
  } else {
    TreeView1->setCurrentIndex(item);  // the change shows the script through the handler
  }
  return true;
}

std::string TwHierarchy::selectedDataObject() const {
  const int index = selectedIndex();
  return index < 0 ? std::string() : declaredDataObject(NodeNames[index].Entity);
}

SelectionTarget TwHierarchy::selectedTarget() const {
  const int index = selectedIndex();
  return index < 0 ? SelectionTarget{} : selectionTarget(NodeNames[index].Entity);
}

QAbstractItemView* TwHierarchy::rowView() const { return TreeView1; }

int TwHierarchy::selectedIndex() const {
  const int index = model_->positionOf(TreeView1->currentIndex());
  return index < static_cast<int>(NodeNames.size()) ? index : -1;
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
  if (event->isAccepted()) {
    model_->clear();
    NodeNames.clear();
    hints_.clear();
  }
}

void TwHierarchy::PrintPane() {
  printing::runPaneReport(host(), [this](const printing::ReportLayout& layout) {
    return printing::hierarchyReport(host().controller(), NodeNames, layout);
  });
  TwSheet::PrintPane();
}

}  // namespace tavimor
