#include "panes/uclas.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QVBoxLayout>

#include "browser/browse_commands.h"
#include "browser/controller.h"
#include "browser/ucontrol_navigation.h"
#include "shell/mdiframe.h"
#include "shell/step_event.h"

namespace tavimor {

namespace {

// The panes the Classes pane creates after itself and closes with itself.
constexpr const char* kCompanionPanes[] = {"TwVariables", "TwFunctions", "TwHierarchy", "TwScript"};

constexpr int kIndexRole = Qt::UserRole;  // a node's position in ClassIndex

}  // namespace

void RefusingSelectionModel::setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) {
  if (refuse_()) return;
  QItemSelectionModel::setCurrentIndex(index, command);
}

void RefusingSelectionModel::select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) {
  if (refuse_()) return;
  QItemSelectionModel::select(index, command);
}

void RefusingSelectionModel::select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) {
  if (refuse_()) return;
  QItemSelectionModel::select(selection, command);
}

void RefusingSelectionModel::clearCurrentIndex() {
  if (refuse_()) return;
  QItemSelectionModel::clearCurrentIndex();
}

TwClasses::TwClasses(TMainForm& mainForm) : TwSheet(mainForm, "TwClasses") {
  setWindowTitle(QStringLiteral("Classes"));

  TreeView1 = new QTreeWidget(this);
  TreeView1->setObjectName(QStringLiteral("TreeView1"));
  TreeView1->setHeaderHidden(true);
  TreeView1->setColumnCount(1);
  TreeView1->setIndentation(19);
  TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
  TreeView1->setIconSize(QSize(16, 15));
  // As a Windows tree view does: whole class names, and a horizontal scroll bar when they
  // are wider than the pane.
  TreeView1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  TreeView1->header()->setStretchLastSection(false);
  // The selection stays as visible when the tree loses the focus.
  QPalette palette = TreeView1->palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Active, QPalette::HighlightedText));
  TreeView1->setPalette(palette);
  // While a long operation runs the selection does not move at all. (The view owns the
  // selection model it replaces.)
  TreeView1->setSelectionModel(new RefusingSelectionModel(
      TreeView1->model(), [&controller = mainForm.controller()] { return controller.state.Busy; }, TreeView1));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(TreeView1);

  TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TreeView1, &QWidget::customContextMenuRequested, this, &TwClasses::TreeView1MouseDown);
  keepSelectionOnRightClick(TreeView1);
  connectTreeHandlers();

  this->mainForm().guarded([this] { EnableBrowseCommands(this->mainForm().controller(), true); });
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

QTreeWidgetItem* TwClasses::node(int index) const {
  if (index < 0 || index >= static_cast<int>(nodes_.size())) return nullptr;
  return nodes_[index];
}

void TwClasses::FillTree(const std::string& text) {
  TreeView1->setUpdatesEnabled(false);
  ClassIndex = parseClassHierarchy(text, mainForm());
  nodes_.clear();
  nodes_.reserve(ClassIndex.size());
  const KindImageList& images = mainForm().kindImages();
  for (size_t i = 0; i < ClassIndex.size(); ++i) {
    const ClassTreeNode& entry = ClassIndex[i];
    QTreeWidgetItem* item =
        entry.Parent >= 0 ? new QTreeWidgetItem(nodes_[entry.Parent]) : new QTreeWidgetItem(TreeView1);
    item->setText(0, QString::fromStdString(entry.Text));
    item->setIcon(0, images.icon(entry.ImageIndex));
    item->setData(0, kIndexRole, static_cast<int>(i));
    nodes_.push_back(item);
  }
  TreeView1->expandAll();
  TreeView1->scrollToTop();
  TreeView1->setUpdatesEnabled(true);
  connectTreeHandlers();
}

bool TwClasses::SelectNode(const std::string& name) {
  const ClassNodeChoice choice = chooseClassNode(ClassIndex, name, mainForm());
  if (QTreeWidgetItem* item = node(choice.Node)) {
    TreeView1->scrollToItem(item);
    TreeView1->setCurrentItem(item);  // a change reaches the controller through the handler
  }
  return choice.Found;
}

void TwClasses::CollapseAll() { TreeView1->collapseAll(); }

void TwClasses::ExpandAll() { TreeView1->expandAll(); }

// A root stands for a built-in class: selecting it empties the other panes.
void TwClasses::TreeView1Change(const QModelIndex& current) {
  if (!current.isValid()) return;
  bool known = false;
  const int index = current.data(kIndexRole).toInt(&known);
  if (!known || index < 0 || index >= static_cast<int>(ClassIndex.size())) return;
  const std::string name = ClassIndex[index].Depth == 0 ? std::string() : ClassIndex[index].Text;
  mainForm().guarded([this, &name] { SelectClass(mainForm().controller(), name); });
}

void TwClasses::TreeView1MouseDown(const QPoint& pos) {
  mainForm().setCurrentPane(this);
  popupPaneMenu(TreeView1->viewport()->mapToGlobal(pos));
}

bool TwClasses::event(QEvent* event) {
  if (event->type() == StepEvent::kType) {
    if (!isClosed()) CreateCompanionPanes();
    return true;
  }
  return TwSheet::event(event);
}

// The Variables, Functions, Hierarchy and Script panes and the information windows that
// were open join here as they are built; then the Classes pane comes to the front.
void TwClasses::CreateCompanionPanes() { bringToFront(); }

void TwClasses::bringToFront() {
  frameWidget().raise();
  if (subWindow()) mainForm().paneArea()->setActiveSubWindow(subWindow());
}

// While an operation runs the tree stays: the operation may be working for it.
void TwClasses::closeEvent(QCloseEvent* event) {
  if (mainForm().controller().state.Busy) {
    event->ignore();
    return;
  }
  disconnectTreeHandlers();
  for (const char* companion : kCompanionPanes) {
    if (TwSheet* pane = mainForm().findPane(companion)) pane->closePane();
  }
  mainForm().guarded([this] { EnableBrowseCommands(mainForm().controller(), false); });
  mainForm().setCurrentPane(nullptr);
  TwSheet::closeEvent(event);
}

}  // namespace tavimor
