// The main window's commands: each menu item and tool-bar button bound to its handler, and
// the handlers of the File and Options menus (closing, the application commands, printing,
// the recent classes, the display toggles).

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrinter>

#include "browser/controller.h"
#include "browser/info_window_commands.h"
#include "browser/step_dispatcher.h"
#include "browser/target_selection.h"
#include "exchange/qt/exchange_commands.h"
#include "integration/qt/integration_commands.h"
#include "panes/classes_pane.h"
#include "panes/hierarchy_pane.h"
#include "panes/pane_base.h"
#include "pbaccess/qt/select_application_pane.h"
#include "platform/command_names.h"
#include "references/qt/reference_commands.h"
#include "settings/qt/preferences_dialog.h"
#include "shell/main_commands.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/splash.h"
#include "shell/text_commands.h"

namespace tavimor {

namespace {
// The five browser panes: closing any of them closes the Classes pane, which closes the rest.
constexpr const char* kBrowserPaneClasses[] = {"TwClasses", "TwVariables", "TwFunctions", "TwHierarchy", "TwScript"};

// Compares names, not types, so one test covers all five pane classes. The pane is dereferenced
// unchecked, so the caller must rule out null first, as FileCloseItemClick does.
bool isBrowserPane(const TwSheet* pane) {
  for (const char* name : kBrowserPaneClasses) {
    if (pane->paneClassName() == name) return true;
  }
  return false;
}
}  // namespace

// Needs commands_ to be set and the menus to be built: the handlers are attached to commands that
// already have names, and the last step looks up the Help menu. The helper objects are created
// here too, so textCommands() and its sibling accessors must not be used before this has run.
void TMainForm::implementCommands() {
  CommandSet& c = *commands_;
  // Gives one handler to every name listed, so a menu item, its pop-up twin and its tool-bar
  // button cannot drift apart. A command with a single entry point passes a list of one.
  auto both = [&c](std::initializer_list<const char*> names, const std::function<void()>& handler) {
    for (const char* name : names) c.implement(name, handler);
  };
  both({command::Close1, command::tbCloseBtn}, [this] { FileCloseItemClick(); });
  both({command::ExitItem}, [this] { ExitItemClick(); });
  both({command::Cancel1, command::tbCancelBtn}, [this] { Cancel1Click(); });
  both({command::SelectApplication1, command::tbOpenBtn}, [this] { SelectApplication1Click(); });
  both({command::OpenTargetOrWorkspace1}, [this] { OpenTargetOrWorkspace1Click(); });
  both({command::OpenSourceFolder1}, [this] { OpenSourceFolder1Click(); });
  both({command::RefreshApplication1, command::tbRefreshBtn}, [this] { RefreshApplication1Click(); });
  both({command::Preferences1, command::ToolButton25}, [this] { Preferences1Click(); });
  both({command::PrintSetup1}, [this] { PrintSetup1Click(); });
  both({command::Print1, command::Print2, command::tbPrintBtn}, [this] { Print1Click(); });
  both({command::PrintPreview1, command::PrintPreview2, command::tbPrintPreviewBtn}, [this] { PrintPreview1Click(); });
  both({command::About1}, [this] { About1Click(); });
  both({command::ResetMRUList1}, [this] { ResetMRUList1Click(); });
  both({command::TileHorizontal1}, [this] { TileHorizontal1Click(); });
  both({command::TileVertical1}, [this] { TileVertical1Click(); });
  both({command::Cascade1}, [this] { Cascade1Click(); });
  both({command::Layer1}, [this] { Layer1Click(); });
  both({command::ZoomPane1, command::ZoomPane2}, [this] { ZoomPane1Click(); });
  both({command::FindaClass1, command::FindaClass2, command::tbFindBtn}, [this] { FindaClass1Click(); });
  both({command::FindInApplication1}, [this] { FindInApplication1Click(); });
  both({command::DataWindows1, command::tbDataWindowsBtn}, [this] { DataWindows1Click(); });
  // Acts on the current pane, not on targetPane(). The cast yields null both when there is no
  // current pane and when it is of another class, and then the command does nothing.
  both({command::OpenDataWindowObject1}, [this] {
    if (auto* hierarchy = qobject_cast<TwHierarchy*>(CurrentPane.data()))
      openDataWindow(hierarchy->selectedDataObject());
  });
  both({command::ObjectInformation1},
       [this] { guarded([this] { ToggleInfoWindow(*controller_, InfoWindow::ObjectInformation); }); });
  both({command::LibraryList1},
       [this] { guarded([this] { ToggleInfoWindow(*controller_, InfoWindow::LibraryList); }); });
  both({command::DuplicatesList1},
       [this] { guarded([this] { ToggleInfoWindow(*controller_, InfoWindow::DuplicateObjectsList); }); });
  // targetPane() is asked at each click rather than at binding time, since the pane acted on
  // changes while the window is open. With no pane the click has no effect.
  both({command::ExpandAll1}, [this] {
    if (TwSheet* pane = targetPane()) pane->ExpandAll();
  });
  both({command::CollapseAll1}, [this] {
    if (TwSheet* pane = targetPane()) pane->CollapseAll();
  });
  // The four display buttons differ only in the Settings flag they flip, passed as a pointer to
  // member, and in the button whose check mark follows it.
  both({command::tbAncestorEventsBtn},
       [this] { toggleDisplay(&Settings::AncestorEvents, command::tbAncestorEventsBtn); });
  both({command::tbAncestorVariablesBtn},
       [this] { toggleDisplay(&Settings::AncestorVariables, command::tbAncestorVariablesBtn); });
  both({command::tbAncestorFunctionsBtn},
       [this] { toggleDisplay(&Settings::AncestorFunctions, command::tbAncestorFunctionsBtn); });
  both({command::tbShowArgumentsBtn}, [this] { toggleDisplay(&Settings::ShowArguments, command::tbShowArgumentsBtn); });
  both({command::Ancestor1, command::Ancestor2, command::tbAncestorBtn},
       [this] { guarded([this] { dispatcher_->stepAncestryCommand(HistoryDirection::Ancestor); }); });
  both({command::Descendent1, command::Descendent2, command::tbDescendentBtn},
       [this] { guarded([this] { dispatcher_->stepAncestryCommand(HistoryDirection::Descendent); }); });
  // TextCommands attaches its own handlers through implement(), whereas the commands of the other
  // three helpers are bound in this function.
  textCommands_ = new TextCommands(*this);
  textCommands_->implement(c);
  integrationCommands_ = new IntegrationCommands(*this);
  // The handlers capture this reference, which binds them to the object itself and not to the
  // local name. They stay valid after the function returns, for as long as the object lives.
  IntegrationCommands& integration = *integrationCommands_;
  both({command::JumptoPBObject1, command::tbJumptoPBObjectBtn},
       [&integration] { integration.JumptoPBObject1Click(); });
  both({command::SwitchtoPowerBuilder1, command::ToolButton23},
       [&integration] { integration.SwitchtoPowerBuilder1Click(); });
  both({command::HelpContents1, command::ToolButton27}, [&integration] { integration.HelpContents1Click(); });
  both({command::PowerBuilderHelp1}, [&integration] { integration.PowerBuilderHelp1Click(); });
  both({command::PFCHelp1}, [&integration] { integration.PFCHelp1Click(); });
  exchangeCommands_ = new ExchangeCommands(*this);
  ExchangeCommands& exchange = *exchangeCommands_;
  both({command::ExportApplication1}, [&exchange] { exchange.ExportApplication1Click(); });
  both({command::CompareWith1}, [&exchange] { exchange.CompareWith1Click(); });
  both({command::Lists1}, [&exchange] { exchange.Lists1Click(); });
  referenceCommands_ = new ReferenceCommands(*this);
  both({command::FindReferences1}, [this] { referenceCommands_->FindReferences1Click(); });
  both({command::ShowOverrides1}, [this] { referenceCommands_->ShowOverrides1Click(); });
  both({command::UnusedCode1}, [this] { referenceCommands_->UnusedCode1Click(); });
  // The menu is found by its object name, so renaming Help1 where it is built would make findChild
  // return null here.
  integration.watchHelpMenu(findChild<QMenu*>(QStringLiteral("Help1")), c.action(command::HelpContents1));
}

void TMainForm::setCommandEnabled(const std::string& name, bool enabled) { commands_->setEnabled(name, enabled); }

void TMainForm::setCommandChecked(const std::string& name, bool checked) { commands_->setChecked(name, checked); }

// Dialogs opened through here can be driven by a set dialog function. PrintSetup1Click and
// About1Click call exec() themselves and do not pass this way.
int TMainForm::runDialog(QDialog& dialog) { return dialogFunction_ ? dialogFunction_(dialog) : dialog.exec(); }

void TMainForm::openPreferencesDialog() {
  TwPreferences dialog(*this);
  runDialog(dialog);
}

// Closes one thing per call, the innermost first: the active sub-window, else the Select
// Application pane, else the Classes pane, else the main window. The three status cells are
// blanked before that, whichever case follows.
void TMainForm::FileCloseItemClick() {
  for (int cell = 0; cell < 3; ++cell) setStatusCell(cell, "");
  if (QMdiSubWindow* active = mdiArea_->activeSubWindow()) {
    auto* pane = qobject_cast<TwSheet*>(active->widget());
    // A browser pane is closed by way of the Classes pane while that one exists. Any other child,
    // including one whose widget is no TwSheet and so gives a null pane, is closed alone.
    if (pane && isBrowserPane(pane) && classesPaneExists()) {
      closeClassesPane();
    } else {
      active->close();
    }
    // Without this return the same click would go on to close a further pane or the main window.
    return;
  }
  // Reached when the pane area has no active child, for instance when the panes are windows of
  // their own.
  if (TwSheet* selectApp = pane<TwSelapp>()) {
    selectApp->closePane();
  } else if (TwSheet* classes = pane<TwClasses>()) {
    classes->closePane();
  } else {
    close();
  }
}

void TMainForm::ExitItemClick() { close(); }

void TMainForm::Cancel1Click() { dispatcher_->cancelCommand(); }

void TMainForm::SelectApplication1Click() {
  guarded([this] { dispatcher_->selectApplicationCommand(); });
}

void TMainForm::OpenTargetOrWorkspace1Click() {
  // The dialog starts where the targets offered now are.
  const std::string& source = controller_->state.TargetSource;
  // absolutePath() drops the last part of the path: a source of /work/app/main.pbt starts the
  // dialog in /work/app. With no source yet the empty string leaves the starting folder to the
  // dialog.
  const QString start = source.empty() ? QString() : QFileInfo(toQString(source)).absolutePath();
  // Several libraries chosen at once are opened as one library list, in the order chosen.
  const QString file = targetFileChooser_
                           ? targetFileChooser_(start)
                           : QFileDialog::getOpenFileNames(this, QStringLiteral("Open Target or Workspace"), start,
                                                           QString::fromUtf8(kOpenTargetFilter))
                                 .join(QLatin1Char(';'));
  // A cancelled dialog returns an empty list, which joins to an empty string, so it ends here just
  // as an empty answer from a set chooser does. The open application is then left alone.
  if (file.isEmpty()) return;
  guarded([this, &file] { dispatcher_->openTargetCommand(fromQString(file)); });
}

void TMainForm::OpenSourceFolder1Click() {
  const QString folder = sourceFolderChooser_
                             ? sourceFolderChooser_(QString())
                             : QFileDialog::getExistingDirectory(this, QStringLiteral("Open Source Folder"));
  if (folder.isEmpty()) return;
  // A folder takes the same dispatcher command as a target file; only the way it is chosen
  // differs.
  guarded([this, &folder] { dispatcher_->openTargetCommand(fromQString(folder)); });
}

void TMainForm::RefreshApplication1Click() {
  guarded([this] { dispatcher_->refreshApplicationCommand(); });
}

void TMainForm::Preferences1Click() {
  guarded([this] { dispatcher_->preferencesCommand(); });
}

// Created at first use and then kept, so what Print Setup changes still holds for later print jobs
// during the life of this window.
QPrinter& TMainForm::printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>();
  return *printer_;
}

// The dialog works directly on the shared printer, which is why its result is not looked at:
// accepting it has already stored the choices there.
void TMainForm::PrintSetup1Click() {
  QPageSetupDialog dialog(&printer(), this);
  dialog.exec();
}

TwSheet* TMainForm::printTargetPane() const { return mdiPanes() ? activeChildPane() : CurrentPane.data(); }

void TMainForm::Print1Click() {
  if (TwSheet* pane = printTargetPane()) guarded([pane] { pane->PrintPane(); });
}

// Preview is ordinary printing with a flag raised around it. The flag is down again once
// Print1Click returns, so code that needs it must read it during the call and not in a later
// posted step.
void TMainForm::PrintPreview1Click() {
  controller_->state.PreviewRequested = true;
  Print1Click();
  controller_->state.PreviewRequested = false;
}

// AboutMode is set before the splash is constructed, so its constructor can already see it. exec()
// holds this function until the box closes; the flag is cleared before the splash is destroyed at
// the end of the scope.
void TMainForm::About1Click() {
  controller_->state.AboutMode = true;
  TwSplash about(this, true);
  about.exec();
  controller_->state.AboutMode = false;
}

// Menu items are reused and only the lacking ones are added. With 3 items present and 5 classes,
// wanted is 5, so items 4 and 5 are created and then all five get their captions; 12 classes are
// cut to 9, which keeps each mnemonic a single digit.
void TMainForm::rebuildRecentMenu(const std::vector<std::string>& recentClasses) {
  constexpr int kMaxRecentItems = 9;
  const int wanted = std::min<int>(static_cast<int>(recentClasses.size()), kMaxRecentItems);
  while (RecentItemCount < wanted) {
    // Numbers start at 1 and are captured by value, so each item keeps its own; its place in
    // RecentItems is number - 1.
    const int number = ++RecentItemCount;
    QAction* item = commands_->fileMenu()->addAction(QStringLiteral("&%1 ").arg(number));
    item->setObjectName(QStringLiteral("RecentItem%1").arg(number));
    connect(item, &QAction::triggered, this, [this, number] { RecentClassClick(number); });
    RecentItems.push_back(item);
  }
  // RecentItemCount is read anew on each round because pumpMessages() runs inside the loop: if the
  // list were reset meanwhile, the count would be 0 and the loop would end before indexing the
  // emptied vector.
  for (int n = 1; n <= RecentItemCount && n <= wanted; ++n) {
    RecentItems[n - 1]->setText(QStringLiteral("&%1 %2").arg(n).arg(toQString(recentClasses[n - 1])));
    RecentItems[n - 1]->setData(toQString(recentClasses[n - 1]));  // the class, whatever the caption shows
    pumpMessages();
  }
}

void TMainForm::RecentClassClick(int number) {
  if (number < 1 || number > static_cast<int>(RecentItems.size())) return;
  // The name is copied out of the item first, so the command does not depend on an item whose data
  // a menu rebuild may overwrite.
  const std::string name = fromQString(RecentItems[number - 1]->data().toString());
  guarded([this, &name] { dispatcher_->recentClassCommand(name); });
}

void TMainForm::ResetMRUList1Click() {
  for (QAction* item : RecentItems) {
    commands_->fileMenu()->removeAction(item);
    item->deleteLater();
    pumpMessages();
  }
  RecentItems.clear();
  dispatcher_->resetRecentClasses();
  // Must return to 0 together with the emptied vector. Left at 4, the next rebuild with 4 classes
  // would create no items and then index RecentItems[0], which no longer exists.
  RecentItemCount = 0;
}

void TMainForm::toggleDisplay(bool Settings::*setting, const char* command) {
  // The check mark is set from the value the dispatcher returns, not by flipping the button, so it
  // follows the setting. If the dispatcher throws, setChecked is not reached.
  guarded([&] { commands_->setChecked(command, dispatcher_->toggleDisplay(setting)); });
}

}  // namespace tavimor
