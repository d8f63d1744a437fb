#include "panes/classes_pane.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include "browser/browse_commands.h"
#include "browser/class_selection.h"
#include "browser/controller.h"
#include "panes/functions_pane.h"
#include "panes/hierarchy_pane.h"
#include "panes/script_pane.h"
#include "panes/variables_pane.h"
#include "printing/qt/pane_printing.h"
#include "window/pane_host.h"
#include "window/step_event.h"

namespace tavimor {

namespace {

// The panes the Classes pane creates after itself and closes with itself.
constexpr const char* kCompanionPanes[] = {"TwVariables", "TwFunctions", "TwHierarchy", "TwScript"};

template <class Pane>
TwSheet* createPane(PaneHost& host) {
  return new Pane(host);
}

// The companion panes in the order they are created: Variables, Functions, Hierarchy, Script.
constexpr TwSheet* (*kCompanionPaneFactories[])(PaneHost&) = {
    createPane<TwVariables>,
    createPane<TwFunctions>,
    createPane<TwHierarchy>,
    createPane<TwScript>,
};

}  // namespace

TwClasses::TwClasses(PaneHost& host) : TwSheet(host, "TwClasses") {
  setWindowTitle(QStringLiteral("Classes"));

  // While a long operation runs the selection does not move at all.
  model_ = new PaneTreeModel(host.kindImages(), this);
  TreeView1 = newPaneTree(this, model_, 19, [&controller = host.controller()] { return controller.state.Busy; });
  // As a Windows tree view does: whole class names, and a horizontal scroll bar when they
  // are wider than the pane.
  TreeView1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  TreeView1->header()->setStretchLastSection(false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(TreeView1);

  TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TreeView1, &QWidget::customContextMenuRequested, this, &TwClasses::TreeView1MouseDown);
  keepSelectionOnRightClick(TreeView1);
  connectTreeHandlers();

  this->host().guarded([this] { EnableBrowseCommands(this->host().controller(), true); });
  QCoreApplication::postEvent(this, new StepEvent(0));
}

TwClasses::~TwClasses() = default;

// The tree's own currentItemChanged stays with the selection model it was built with, so
// the handler listens to the refusing model that replaced it.
void TwClasses::connectTreeHandlers() {
  if (changeHandler_) return;
  changeHandler_ = connect(TreeView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
                           [this](const QModelIndex& current) { TreeView1Change(current); });
}

void TwClasses::disconnectTreeHandlers() {
  if (changeHandler_) disconnect(changeHandler_);
  changeHandler_ = {};
}

void TwClasses::FillTree(const std::string& text) {
  TreeView1->setUpdatesEnabled(false);
  ClassIndex = parseClassHierarchy(text, host().uiHost());
  model_->setNodes({ClassIndex.size(),
                    [this](size_t i) { return ClassIndex[i].Text; },
                    [this](size_t i) { return static_cast<int>(ClassIndex[i].ImageIndex); },
                    [this](size_t i) { return ClassIndex[i].Parent; },
                    {}});
  TreeView1->expandAll();
  TreeView1->scrollToTop();
  TreeView1->setUpdatesEnabled(true);
  connectTreeHandlers();
}

bool TwClasses::SelectNode(const std::string& name) {
  const ClassNodeChoice choice = chooseClassNode(ClassIndex, name, host().uiHost());
  if (const QModelIndex item = node(choice.Node); item.isValid()) {
    TreeView1->scrollTo(item);
    TreeView1->setCurrentIndex(item);  // a change reaches the controller through the handler
  }
  return choice.Found;
}

void TwClasses::PrintPane() {
  printing::runPaneReport(host(), [this](const printing::ReportLayout& layout) {
    return printing::classesReport(host().controller(), ClassIndex, layout);
  });
  TwSheet::PrintPane();
}

void TwClasses::CollapseAll() { TreeView1->collapseAll(); }

void TwClasses::ExpandAll() { TreeView1->expandAll(); }

SelectionTarget TwClasses::selectedTarget() const {
  const std::optional<std::string> name = classOfNode(ClassIndex, model_->positionOf(TreeView1->currentIndex()));
  return name ? SelectionTarget{*name, {}} : SelectionTarget{};
}

void TwClasses::TreeView1Change(const QModelIndex& current) {
  const std::optional<std::string> name = classOfNode(ClassIndex, model_->positionOf(current));
  if (!name) return;
  host().guarded([this, &name] { SelectClass(host().controller(), *name); });
}

void TwClasses::TreeView1MouseDown(const QPoint& pos) {
  host().setCurrentPane(this);
  popupPaneMenu(TreeView1->viewport()->mapToGlobal(pos));
}

bool TwClasses::event(QEvent* event) {
  if (event->type() == StepEvent::kType) {
    if (!isClosed()) CreateCompanionPanes();
    return true;
  }
  return TwSheet::event(event);
}

// The Variables, Functions, Hierarchy and Script panes, then the information windows that
// were open with the last application; then the Classes pane comes to the front.
void TwClasses::CreateCompanionPanes() {
  host().guarded([this] {
    for (auto create : kCompanionPaneFactories) create(host())->showPane();
    OpenRememberedInfoWindows(host().controller());
  });
  bringToFront();
}

void TwClasses::bringToFront() {
  frameWidget().raise();
  if (subWindow()) host().paneArea()->setActiveSubWindow(subWindow());
}

// While an operation runs the tree stays: the operation may be working for it.
void TwClasses::closeEvent(QCloseEvent* event) {
  if (host().controller().state.Busy) {
    event->ignore();
    return;
  }
  disconnectTreeHandlers();
  for (const char* companion : kCompanionPanes) {
    if (TwSheet* pane = host().findPane(companion)) pane->closePane();
  }
  host().guarded([this] { EnableBrowseCommands(host().controller(), false); });
  host().setCurrentPane(nullptr);
  TwSheet::closeEvent(event);
}

}  // namespace tavimor
