// The main window's side of the panes: creating, finding and closing them as the UI host
// hands them to the core, their fonts, which pane is current and which one a command acts
// on, bringing a pane to the front, the pane pop-up menu, the timer lent to the panes, and
// what the panes show selected across Refresh Application.

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <optional>

#include "browser/controller.h"
#include "panes/classes_pane.h"
#include "panes/datawindows_window.h"
#include "panes/functions_pane.h"
#include "panes/hierarchy_pane.h"
#include "panes/pane_base.h"
#include "panes/pane_row_path.h"
#include "panes/script_pane.h"
#include "panes/variables_pane.h"
#include "pbaccess/qt/select_application_pane.h"
#include "platform/command_names.h"
#include "settings/settings_store.h"
#include "shell/main_commands.h"
#include "shell/main_window.h"
#include "window/qt_font.h"
#include "window/script_memo.h"

namespace tavimor {

namespace {
constexpr const char* kClassesPaneClass = "TwClasses";
}  // namespace

bool TMainForm::classesPaneExists() { return pane<TwClasses>() != nullptr; }

// Closing the Classes pane closes the others, and each saves its placement: one save.
void TMainForm::closeClassesPane() {
  const SettingsSave save(controller_->settingsContext());
  if (TwClasses* classes = pane<TwClasses>()) classes->closePane();
}

bool TMainForm::selectApplicationPaneOpen() { return pane<TwSelapp>() != nullptr; }

void TMainForm::closeSelectApplicationPane() {
  if (TwSelapp* selectApp = pane<TwSelapp>()) selectApp->closePane();
}

// The Select Application pane fills itself once it is on screen.
void TMainForm::openSelectApplicationPane() {
  auto* pane = new TwSelapp(*this);  // owned by the pane area or the main window
  pane->showPane();
}

std::optional<PaneSettings> TMainForm::paneFont(const std::string& paneClass) {
  if (TwSheet* pane = findPane(paneClass)) return pane->Placement;
  return std::nullopt;
}

void TMainForm::applyPaneFont(const std::string& paneClass, const PaneSettings& font, bool followsDefault) {
  TwSheet* pane = findPane(paneClass);
  if (!pane) return;
  pane->Placement.FontChoice = font.FontChoice;
  pane->Placement.FontName = font.FontName;
  pane->Placement.FontSize = font.FontSize;
  pane->Placement.FontStyle = font.FontStyle;
  pane->applyPaneFont(toQFont(font), followsDefault);
}

// The floating windows: the Select Application pane and the information windows.
void TMainForm::applyDefaultFontToWindows(const FontRecord& font) {
  if (TwSelapp* selectApp = pane<TwSelapp>()) selectApp->applyPaneFont(toQFont(font), true);
  applyDefaultFontToInfoWindows(font);
}

// Creating the Classes pane switches the browsing commands on; it creates its companions.
void TMainForm::createClassesPane() {
  auto* pane = new TwClasses(*this);  // owned by the pane area or the main window
  pane->showPane();
}

void TMainForm::fillClassTree(const std::string& hierarchyText) {
  if (TwClasses* classes = pane<TwClasses>()) classes->FillTree(hierarchyText);
  // A new load brings new DataWindows.
  if (dataWindows_) dataWindows_->fillList();
}

bool TMainForm::selectClassNode(const std::string& name) {
  TwClasses* pane = this->pane<TwClasses>();
  return pane && pane->SelectNode(name);
}

void TMainForm::bringClassesPaneToFront() {
  if (TwClasses* classes = pane<TwClasses>()) classes->bringToFront();
}

FunctionsPaneView* TMainForm::functionsPane() { return pane<TwFunctions>(); }

VariablesPaneView* TMainForm::variablesPane() { return pane<TwVariables>(); }

HierarchyPaneView* TMainForm::hierarchyPane() { return pane<TwHierarchy>(); }

ScriptPaneView* TMainForm::scriptPane() { return pane<TwScript>(); }

ShownItems TMainForm::shownItems() {
  ShownItems items;
  std::optional<SelectedPaneRow> current;
  for (TwSheet* shown : {static_cast<TwSheet*>(pane<TwVariables>()), static_cast<TwSheet*>(pane<TwFunctions>()),
                         static_cast<TwSheet*>(pane<TwHierarchy>())}) {
    const QAbstractItemView* view = shown ? shown->rowView() : nullptr;
    const QModelIndex row = view ? selectedRowOf(*view) : QModelIndex();
    if (!row.isValid()) continue;
    SelectedPaneRow selected{shown->paneClassName(), rowPath(row)};
    if (shown == CurrentPane) {
      current = std::move(selected);
    } else {
      items.Rows.push_back(std::move(selected));
    }
  }
  if (current) items.Rows.push_back(std::move(*current));  // shown last, so the Script pane shows its item
  if (const TwScript* script = pane<TwScript>()) {
    const QTextCursor caret = script->Memo1->textCursor();
    items.ScriptHeader = script->Memo2->toPlainText().toStdString();
    items.ScriptLine = caret.blockNumber();
    items.ScriptColumn = caret.positionInBlock();
  }
  return items;
}

void TMainForm::showItemsAgain(const ShownItems& items) {
  for (const SelectedPaneRow& selected : items.Rows) {
    TwSheet* shown = findPane(selected.Pane);
    QAbstractItemView* view = shown ? shown->rowView() : nullptr;
    if (!view || !view->model()) continue;
    const QModelIndex row = rowAtPath(*view->model(), selected.Path);
    if (row.isValid()) shown->selectRowAgain(row);
  }
  // The caret goes back only into the script it was in.
  TwScript* script = pane<TwScript>();
  if (!script || items.ScriptLine < 0 || script->Memo2->toPlainText().toStdString() != items.ScriptHeader) return;
  const QTextBlock block = script->Memo1->document()->findBlockByNumber(items.ScriptLine);
  if (!block.isValid()) return;
  QTextCursor caret(block);
  caret.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, std::min(items.ScriptColumn, block.length() - 1));
  script->Memo1->setTextCursor(caret);
  script->Memo1->ensureCursorVisible();
}

void TMainForm::addPaneMenuItems() {
  if (PaneMenuAdded) return;
  // Tags 2, 3, 4, 5, 1: the order the panes are listed in, each naming the pane it raises.
  struct PaneItem {
    const char* caption;
    const char* paneClass;
  };
  static constexpr PaneItem kItems[] = {{"&Variables", "TwVariables"},
                                        {"&Functions", "TwFunctions"},
                                        {"&Hierarchy", "TwHierarchy"},
                                        {"&Script", "TwScript"},
                                        {"&Classes", kClassesPaneClass}};
  QMenu* menu = commands_->windowMenu();
  menu->addSeparator();
  for (const PaneItem& item : kItems) {
    const std::string paneClass = item.paneClass;
    connect(menu->addAction(QString::fromLatin1(item.caption)), &QAction::triggered, this, [this, paneClass] {
      if (TwSheet* pane = findPane(paneClass)) bringPaneToFront(*pane);
    });
  }
  PaneMenuAdded = true;
}

void TMainForm::bringCurrentPaneToFront() {
  if (CurrentPane) bringPaneToFront(*CurrentPane);
}

void TMainForm::bringPaneToFront(TwSheet& pane) {
  QWidget& frame = pane.frameWidget();
  frame.raise();
  if (QMdiSubWindow* window = pane.subWindow()) {
    mdiArea_->setActiveSubWindow(window);
  } else {
    frame.activateWindow();
  }
}

bool TMainForm::mdiPanes() const { return controller_->settings.MdiPanes; }

TwSheet* TMainForm::findPane(const std::string& className) const {
  for (TwSheet* pane : findChildren<TwSheet*>()) {
    if (!pane->isClosed() && pane->paneClassName() == className) return pane;
  }
  return nullptr;
}

TwSheet* TMainForm::activeChildPane() const {
  if (QMdiSubWindow* active = mdiArea_->activeSubWindow()) {
    if (auto* pane = qobject_cast<TwSheet*>(active->widget()); pane && !pane->isClosed()) return pane;
  }
  return nullptr;
}

TwSheet* TMainForm::targetPane() const {
  if (TwSheet* pane = activeChildPane()) return pane;
  return CurrentPane;
}

ScriptMemoPane* TMainForm::scriptMemoPane() const {
  for (TwSheet* pane : findChildren<TwSheet*>()) {
    if (auto* script = dynamic_cast<ScriptMemoPane*>(pane); script && !pane->isClosed()) return script;
  }
  return nullptr;
}

QPlainTextEdit* TMainForm::scriptMemo() const {
  ScriptMemoPane* script = scriptMemoPane();
  return script ? script->scriptMemo() : nullptr;
}

void TMainForm::onSubWindowActivated(QMdiSubWindow* window) {
  if (!window) return;
  if (auto* pane = qobject_cast<TwSheet*>(window->widget()); pane && !pane->isClosed()) {
    guarded([pane] { pane->FormActivate(); });
  }
}

void TMainForm::popupPaneMenu(const QPoint& globalPos) { PopupMenu1->popup(globalPos); }

// Save As belongs to the Script pane, Expand All and Collapse All to the Classes pane.
void TMainForm::updatePaneMenu() {
  if (!CurrentPane) return;
  QAction* saveAs = commands_->action(command::SaveAs2);
  QAction* n16 = PopupMenu1->findChild<QAction*>(QStringLiteral("N16"));
  const bool classes = CurrentPane->paneClassName() == kClassesPaneClass;
  saveAs->setVisible(!classes && CurrentPane->paneClassName() == "TwScript");
  for (QAction* item : {n16, commands_->action(command::CollapseAll1), commands_->action(command::ExpandAll1)}) {
    if (item) item->setVisible(classes);
  }
  // Only a DataWindow control's node of the Hierarchy pane opens its DataWindow object.
  auto* hierarchy = qobject_cast<TwHierarchy*>(CurrentPane.data());
  commands_->action(command::OpenDataWindowObject1)->setVisible(hierarchy && !hierarchy->selectedDataObject().empty());
  // Find References looks up what a node of the four browsing trees and lists names.
  const std::string& name = CurrentPane->paneClassName();
  commands_->action(command::FindReferences1)
      ->setVisible(classes || name == "TwHierarchy" || name == "TwFunctions" || name == "TwVariables");
  // Show Overrides looks up the descendants of an event or function.
  commands_->action(command::ShowOverrides1)->setVisible(name == "TwHierarchy" || name == "TwFunctions");
}

void TMainForm::lendTimer(QObject* borrower, std::function<void()> handler) {
  returnTimer();
  timerHandler_ =
      connect(&Timer1, &QTimer::timeout, borrower, [this, handler = std::move(handler)] { guarded(handler); });
  // A borrower that goes away returns the timer, so it does not tick on for nobody.
  timerBorrowerGone_ = connect(borrower, &QObject::destroyed, this, [this] { returnTimer(); });
  Timer1.start();
}

void TMainForm::returnTimer() {
  Timer1.stop();
  for (QMetaObject::Connection* connection : {&timerHandler_, &timerBorrowerGone_}) {
    if (*connection) disconnect(*connection);
    *connection = {};
  }
}

}  // namespace tavimor
