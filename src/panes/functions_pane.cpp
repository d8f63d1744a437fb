#include "panes/functions_pane.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "browser/class_selection.h"
#include "browser/controller.h"
#include "panes/pane_tree.h"
#include "printing/qt/pane_printing.h"
#include "window/pane_host.h"

namespace tavimor {
namespace {
constexpr int kEntryRole = Qt::UserRole;  // a node's position in PaneFunctionList
}  // namespace

TwFunctions::TwFunctions(PaneHost& host) : TwSheet(host, "TwFunctions") {
  setWindowTitle(QStringLiteral("Functions"));
  // While a long operation runs the selection does not move.
  TreeView1 = newPaneTree(this, 22, [&controller = host.controller()] { return controller.state.Busy; });
  // Every node is a root.
  TreeView1->setRootIsDecorated(false);
  TreeView1->setUniformRowHeights(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(TreeView1);
  attachPaneMenu(TreeView1);
}

TpFunction* TwFunctions::functionOf(const QTreeWidgetItem* item) const {
  if (!item) return nullptr;
  bool known = false;
  const int entry = item->data(0, kEntryRole).toInt(&known);
  if (!known || entry < 0 || entry >= static_cast<int>(PaneFunctionList.size())) return nullptr;
  return PaneFunctionList[entry].Function;
}

void TwFunctions::ShowFunctions(TpLibObject* object) {
  detachHandlers();
  TreeView1->setUpdatesEnabled(false);
  TreeView1->clear();
  PaneFunctionList.clear();
  if (!object) {
    TreeView1->setUpdatesEnabled(true);
    return;
  }
  TController& controller = host().controller();
  FunctionsContents contents = functionsContents(controller, object);
  OwnGeneration = contents.OwnGeneration;
  const std::vector<FunctionNode> nodes = functionNodes(contents, controller.settings.ShowArguments);
  PaneFunctionList = std::move(contents.PaneFunctionList);

  const KindImageList& images = host().kindImages();
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(nodes.size()));
  for (size_t i = 0; i < nodes.size(); ++i) {
    auto* item = new QTreeWidgetItem;
    item->setText(0, QString::fromStdString(nodes[i].Label));
    item->setIcon(0, images.icon(nodes[i].Image));
    item->setData(0, kEntryRole, static_cast<int>(i));
    items.push_back(item);
  }
  TreeView1->addTopLevelItems(items);
  TreeView1->scrollToTop();
  TreeView1->setUpdatesEnabled(true);
  attachHandlers();
}

void TwFunctions::ShowSelectedItem() {
  host().returnTimer();
  SelectionShown = true;
  const QList<QTreeWidgetItem*> selected = TreeView1->selectedItems();
  if (TpFunction* function = functionOf(selected.value(0))) SelectScript(host().controller(), function, true);
}

void TwFunctions::ActivationTick() { finishDeferredShow(); }

void TwFunctions::FormActivate() {
  TwSheet::FormActivate();
  if (activationAttached_) beginDeferredShow();
}

void TwFunctions::TreeView1Change() {
  const QList<QTreeWidgetItem*> selected = TreeView1->selectedItems();
  if (functionOf(selected.value(0))) host().guarded([this] { ShowSelectedItem(); });
}

// The tree's own signals stay with the selection model it was built with, so the handler
// listens to the refusing model that replaced it.
void TwFunctions::attachHandlers() {
  activationAttached_ = true;
  if (changeHandler_) return;
  changeHandler_ =
      connect(TreeView1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { TreeView1Change(); });
}

void TwFunctions::detachHandlers() {
  activationAttached_ = false;
  if (changeHandler_) disconnect(changeHandler_);
  changeHandler_ = {};
}

void TwFunctions::closeEvent(QCloseEvent* event) {
  detachHandlers();
  TwSheet::closeEvent(event);
}

void TwFunctions::PrintPane() {
  printing::runPaneReport(host(), [this](const printing::ReportLayout& layout) {
    return printing::functionsReport(host().controller(), layout);
  });
  TwSheet::PrintPane();
}

}  // namespace tavimor
