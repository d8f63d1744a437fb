#include "shell/main_commands.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidget>

#include "platform/command_names.h"
#include "window/kind_icons.h"

namespace tavimor {

namespace {
constexpr const char* kSeparator = "-";
// Commands that would free what a running operation uses.
constexpr const char* kRefusedWhileBusy[] = {
    command::SelectApplication1, command::OpenTargetOrWorkspace1, command::tbOpenBtn,    command::RefreshApplication1,
    command::tbRefreshBtn,       command::Preferences1,           command::ToolButton25, command::OpenSourceFolder1};
}  // namespace

CommandSet::CommandSet(QWidget* owner) : QObject(owner), owner_(owner) {
  // File
  add(command::SelectApplication1, "Select Application ...", "Select Application", "Ctrl+S", true);
  add(command::OpenTargetOrWorkspace1, "&Open Target or Workspace...", "Open a PowerBuilder target or workspace",
      nullptr, true);
  add(command::OpenSourceFolder1, "Open Source &Folder...", "Open a folder of exported source", nullptr, true);
  add(command::RefreshApplication1, "&Refresh Application", "Refresh Application", "Ctrl+E", false);
  add(command::ExportApplication1, "&Export Application...", "Export every object of the application to a folder",
      nullptr, true);
  add(command::CompareWith1, "Co&mpare With...", "Compare the application with another one", nullptr, true);
  add(command::PrintPreview1, "Print Pre&view", nullptr, nullptr, false);
  add(command::Print1, "&Print", nullptr, nullptr, false);
  add(command::PrintSetup1, "Pri&nt Setup...", nullptr, nullptr, true);
  add(command::SaveAs1, "&Save As...", "Save Script Pane", nullptr, false);
  add(command::Close1, "&Close", nullptr, nullptr, true);
  add(command::Cancel1, "Cance&l", nullptr, nullptr, false);
  add(command::ExitItem, "E&xit", "Exit application", "Alt+F4", true);
  add(command::ResetMRUList1, "&Reset MRU List", nullptr, nullptr, true);
  // Edit
  add(command::Undo1, "&Undo", nullptr, "Ctrl+Z", false);
  add(command::Cut1, "Cu&t", nullptr, "Ctrl+X", false);
  add(command::Copy1, "&Copy", nullptr, "Ctrl+C", false);
  add(command::Paste1, "&Paste", nullptr, "Ctrl+V", false);
  add(command::Clear1, "Clear", nullptr, "Del", false);
  add(command::SelectAll1, "Select &All", nullptr, "Ctrl+A", false);
  add(command::FindText1, "&Find Text...", nullptr, "Ctrl+F", false);
  add(command::ReplaceText1, "&Replace Text...", nullptr, "Ctrl+R", false);
  add(command::GoToLine1, "&GoTo Line...", nullptr, "Ctrl+G", false);
  add(command::FindInApplication1, "Find &in Application...", nullptr, "Ctrl+Shift+F", false);
  // Options
  add(command::Preferences1, "&Preferences...", nullptr, nullptr, true);
  add(command::FindaClass1, "&Find a Class...", nullptr, "Ctrl+N", false);
  // Each of the three information windows checks its command while it is open.
  add(command::ObjectInformation1, "&Object Information", "Object Information", "Ctrl+O", false, -1, true);
  add(command::LibraryList1, "&Library List", nullptr, "Ctrl+L", false, -1, true);
  add(command::DuplicatesList1, "D&uplicate Objects List", nullptr, "Ctrl+T", false, -1, true);
  add(command::UnusedCode1, "&Unused Code...", "Classes, functions and variables that nothing uses", nullptr, false);
  add(command::JumptoPBObject1, "Jump to PB Object", nullptr, "Ctrl+J", false);
  add(command::SwitchtoPowerBuilder1, "&Switch to PowerBuilder", "Switch to PowerBuilder", "Ctrl+P", true);
  add(command::Ancestor1, "&Ancestor", nullptr, "Ctrl+U", false);
  add(command::Descendent1, "&Descendent", nullptr, "Ctrl+D", false);
  // Window
  add(command::TileHorizontal1, "Tile &Horizontal", nullptr, nullptr, true);
  add(command::TileVertical1, "Tile &Vertical", nullptr, nullptr, true);
  add(command::Layer1, "&Layer", nullptr, nullptr, true);
  add(command::Cascade1, "&Cascade", nullptr, nullptr, true);
  add(command::ZoomPane1, "&Zoom Pane", nullptr, "Alt+Z", true);
  add(command::DataWindows1, "&DataWindows", "DataWindow objects", nullptr, false);
  add(command::Lists1, "L&ists", "Objects, scripts, external functions and controls as lists", nullptr, true);
  // Help
  add(command::HelpContents1, "Help &Contents...", nullptr, "F1", true);
  add(command::PowerBuilderHelp1, "&PowerBuilder Help", "PowerBuilder Help", "Shift+F1", true);
  add(command::PFCHelp1, "P&FC Help", "PFC Help", "Ctrl+F1", true);
  add(command::About1, "&About...", nullptr, nullptr, true);
  // Pane pop-up menu
  add(command::JumptoClass2, "Jump to Class", nullptr, nullptr, true);
  add(command::FindaClass2, "Find a Class ...", nullptr, nullptr, true);
  add(command::OpenDataWindowObject1, "Open DataWindow &Object", "Open the DataWindow object of the control", nullptr,
      true);
  add(command::FindReferences1, "Find &References", "Where the selected item is used", "Shift+F12", false);
  add(command::ShowOverrides1, "Show &Overrides", "The descendants that override the selected event or function",
      nullptr, false);
  add(command::Ancestor2, "Ancestor", nullptr, nullptr, false);
  add(command::Descendent2, "Descendent", nullptr, nullptr, false);
  add(command::ZoomPane2, "Zoom Pane", nullptr, nullptr, true);
  add(command::PrintPreview2, "Print Preview...", nullptr, nullptr, false);
  add(command::Print2, "Print", nullptr, nullptr, false);
  add(command::SaveAs2, "Save As...", nullptr, nullptr, false);
  add(command::ExpandAll1, "Expand All", nullptr, nullptr, true);
  add(command::CollapseAll1, "Collapse All", nullptr, nullptr, true);
  // Tool bar (the hint is also the button's tool tip)
  add(command::tbCloseBtn, "Close", "Close", nullptr, true, 0);
  add(command::tbOpenBtn, "Select Application", "Select Application", nullptr, true, 1);
  add(command::tbRefreshBtn, "Refresh", "Refresh", nullptr, false, 2);
  add(command::tbCancelBtn, "Cancel Operation", "Cancel Operation", nullptr, false, 3);
  add(command::tbPrintPreviewBtn, "Print Preview", "Print Preview", nullptr, false, 4);
  add(command::tbPrintBtn, "Print", "Print", nullptr, false, 5);
  add(command::tbFindBtn, "Find a Class", "Find a Class", nullptr, false, 6);
  add(command::tbAncestorBtn, "Ancestor", "Ancestor", nullptr, false, 7);
  add(command::tbDescendentBtn, "Descendent", "Descendent", nullptr, false, 8);
  add(command::tbAncestorEventsBtn, "Ancestor Events", "Ancestor Events", nullptr, false, 9, true);
  add(command::tbAncestorVariablesBtn, "Ancestor Variables", "Ancestor Variables", nullptr, false, 10, true);
  add(command::tbAncestorFunctionsBtn, "Ancestor Functions", "Ancestor Functions", nullptr, false, 11, true);
  add(command::tbShowArgumentsBtn, "Show Function Arguments", "Show Function Arguments", nullptr, false, 12, true);
  add(command::tbJumptoPBObjectBtn, "Jump to Current PB Object", "Jump to Current PB Object", nullptr, false, 13);
  add(command::ToolButton23, "Switch to PowerBuilder", "Switch to PowerBuilder", nullptr, true, 14);
  add(command::ToolButton25, "Preferences", "Preferences", nullptr, true, 15);
  add(command::ToolButton27, "Help", "Help", nullptr, true, 16);
  add(command::tbDataWindowsBtn, "DataWindows", "DataWindows", nullptr, false, 17);

  for (const char* name : kRefusedWhileBusy) entries_.at(name).refusedWhileBusy = true;
}

void CommandSet::add(const char* name, const QString& caption, const char* hint, const char* shortcut, bool startOn,
                     int glyph, bool checkable) {
  auto* action = new QAction(caption, owner_);
  action->setObjectName(QLatin1String(name));
  if (hint) {
    action->setStatusTip(QString::fromUtf8(hint));
    action->setToolTip(QString::fromUtf8(hint));
  }
  if (shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
  if (glyph >= 0) action->setIcon(toolbarGlyph(glyph));
  action->setCheckable(checkable);
  owner_->addAction(action);
  Entry& entry = entries_[name];
  entry.action = action;
  entry.requested = startOn;
  show(entry);
}

QAction* CommandSet::action(const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : it->second.action;
}

void CommandSet::implement(const std::string& name, std::function<void()> handler) {
  Entry& entry = entries_.at(name);
  entry.implemented = true;
  connect(entry.action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
  show(entry);
}

bool CommandSet::isImplemented(const std::string& name) const {
  auto it = entries_.find(name);
  return it != entries_.end() && it->second.implemented;
}

void CommandSet::setEnabled(const std::string& name, bool enabled) {
  auto it = entries_.find(name);
  if (it == entries_.end()) return;
  it->second.requested = enabled;
  show(it->second);
}

void CommandSet::setChecked(const std::string& name, bool checked) {
  if (QAction* a = action(name)) {
    if (a->isCheckable()) a->setChecked(checked);
  }
}

void CommandSet::setBusy(bool busy) {
  busy_ = busy;
  for (auto& [name, entry] : entries_) show(entry);
}

void CommandSet::show(Entry& entry) {
  entry.action->setEnabled(entry.implemented && entry.requested && !(entry.refusedWhileBusy && busy_));
}

void CommandSet::fill(QMenu* menu, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (std::string(name) == kSeparator) {
      menu->addSeparator();
    } else {
      menu->addAction(entries_.at(name).action);
    }
  }
}

void CommandSet::buildMainMenu(QMenuBar* bar) {
  fileMenu_ = bar->addMenu(QStringLiteral("&File"));
  fileMenu_->setObjectName(QStringLiteral("File1"));
  fill(fileMenu_,
       {command::SelectApplication1, command::OpenTargetOrWorkspace1, command::OpenSourceFolder1,
        command::RefreshApplication1, kSeparator, command::ExportApplication1, command::CompareWith1, kSeparator,
        command::PrintPreview1, command::Print1, command::PrintSetup1, command::SaveAs1, kSeparator, command::Close1,
        command::Cancel1, kSeparator, command::ExitItem, kSeparator, command::ResetMRUList1});
  QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName(QStringLiteral("Edit1"));
  fill(edit, {command::Undo1, kSeparator, command::Cut1, command::Copy1, command::Paste1, command::Clear1, kSeparator,
              command::SelectAll1, kSeparator, command::FindText1, command::ReplaceText1, command::GoToLine1,
              command::FindInApplication1});
  QMenu* options = bar->addMenu(QStringLiteral("&Options"));
  options->setObjectName(QStringLiteral("Options1"));
  fill(options,
       {command::Preferences1, kSeparator, command::FindaClass1, command::ObjectInformation1, command::LibraryList1,
        command::DuplicatesList1, command::UnusedCode1, kSeparator, command::JumptoPBObject1,
        command::SwitchtoPowerBuilder1, kSeparator, command::Ancestor1, command::Descendent1});
  windowMenu_ = bar->addMenu(QStringLiteral("&Window"));
  windowMenu_->setObjectName(QStringLiteral("Window1"));
  fill(windowMenu_, {command::TileHorizontal1, command::TileVertical1, command::Layer1, command::Cascade1, kSeparator,
                     command::ZoomPane1, kSeparator, command::Lists1, command::DataWindows1});
  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("Help1"));
  fill(help, {command::HelpContents1, kSeparator, command::PowerBuilderHelp1, command::PFCHelp1, kSeparator,
              command::About1});
}

void CommandSet::buildToolBar(QToolBar* bar) {
  const std::initializer_list<const char*> layout = {command::tbCloseBtn,
                                                     kSeparator,
                                                     command::tbOpenBtn,
                                                     command::tbRefreshBtn,
                                                     kSeparator,
                                                     command::tbCancelBtn,
                                                     kSeparator,
                                                     command::tbPrintPreviewBtn,
                                                     command::tbPrintBtn,
                                                     kSeparator,
                                                     command::tbFindBtn,
                                                     kSeparator,
                                                     command::tbAncestorBtn,
                                                     command::tbDescendentBtn,
                                                     kSeparator,
                                                     command::tbAncestorEventsBtn,
                                                     command::tbAncestorVariablesBtn,
                                                     command::tbAncestorFunctionsBtn,
                                                     command::tbShowArgumentsBtn,
                                                     kSeparator,
                                                     command::tbJumptoPBObjectBtn,
                                                     kSeparator,
                                                     command::ToolButton23,
                                                     kSeparator,
                                                     command::ToolButton25,
                                                     kSeparator,
                                                     command::ToolButton27,
                                                     kSeparator,
                                                     command::tbDataWindowsBtn};
  for (const char* name : layout) {
    if (std::string(name) == kSeparator) {
      bar->addSeparator();
    } else {
      bar->addAction(entries_.at(name).action);
    }
  }
}

void CommandSet::buildPaneMenu(QMenu* menu) {
  fill(menu, {command::JumptoClass2, command::FindaClass2, command::OpenDataWindowObject1, command::FindReferences1,
              command::ShowOverrides1, kSeparator, command::Ancestor2, command::Descendent2, kSeparator,
              command::ZoomPane2, kSeparator, command::PrintPreview2, command::Print2, command::SaveAs2});
  QAction* n16 = menu->addSeparator();
  n16->setObjectName(QStringLiteral("N16"));
  fill(menu, {command::ExpandAll1, command::CollapseAll1});
}

}  // namespace tavimor
