#include "panes/functions_pane.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "browser/class_selection.h"
#include "browser/controller.h"
#include "model/object_model.h"
#include "panes/pane_tree.h"
#include "printing/qt/pane_printing.h"
#include "window/pane_host.h"

namespace tavimor {
TwFunctions::TwFunctions(PaneHost& host) : TwSheet(host, "TwFunctions") {
  setWindowTitle(QStringLiteral("Functions"));
  // While a long operation runs the selection does not move.
  model_ = new PaneTreeModel(host.kindImages(), this);
  TreeView1 = newPaneTree(this, model_, 22, [&controller = host.controller()] { return controller.state.Busy; });
  // Every node is a root.
  TreeView1->setRootIsDecorated(false);
  TreeView1->setUniformRowHeights(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(TreeView1);
  attachPaneMenu(TreeView1);
}

// Node i lists entry i of PaneFunctionList.
TpFunction* TwFunctions::functionOf(const QModelIndex& node) const {
  const int entry = model_->positionOf(node);
  if (entry < 0 || entry >= static_cast<int>(PaneFunctionList.size())) return nullptr;
  return PaneFunctionList[entry].Function;
}

QModelIndex TwFunctions::selectedNode() const {
  const QModelIndexList selected = TreeView1->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? QModelIndex() : selected.front();
}

SelectionTarget TwFunctions::selectedTarget() const { return selectionTarget(functionOf(selectedNode())); }

QAbstractItemView* TwFunctions::rowView() const { return TreeView1; }

void TwFunctions::ShowFunctions(TpLibObject* object) {
  detachHandlers();
  TreeView1->setUpdatesEnabled(false);
  model_->clear();
  nodes_.clear();
  PaneFunctionList.clear();
  if (!object) {
    TreeView1->setUpdatesEnabled(true);
    return;
  }
  TController& controller = host().controller();
  FunctionsContents contents = functionsContents(controller, object);
  OwnGeneration = contents.OwnGeneration;
  nodes_ = functionNodes(contents, controller.settings.ShowArguments);
  PaneFunctionList = std::move(contents.PaneFunctionList);
  // Every node is a root.
  model_->setNodes({nodes_.size(),
                    [this](size_t i) { return nodes_[i].Label; },
                    [this](size_t i) { return static_cast<int>(nodes_[i].Image); },
                    [](size_t) { return -1; },
                    {}});
  TreeView1->scrollToTop();
  TreeView1->setUpdatesEnabled(true);
  attachHandlers();
}

void TwFunctions::ShowSelectedItem() {
  host().returnTimer();
  SelectionShown = true;
  if (TpFunction* function = functionOf(selectedNode())) SelectScript(host().controller(), function, true);
}

void TwFunctions::ActivationTick() { finishDeferredShow(); }

void TwFunctions::FormActivate() {
  TwSheet::FormActivate();
  if (activationAttached_) beginDeferredShow();
}

void TwFunctions::TreeView1Change() {
  if (functionOf(selectedNode())) host().guarded([this] { ShowSelectedItem(); });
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
