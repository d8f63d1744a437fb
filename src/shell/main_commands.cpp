#include "shell/main_commands.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidget>

#include "shell/kind_icons.h"

namespace tavimor {

namespace {
constexpr const char* kSeparator = "-";
// Commands that would free what a running operation uses.
constexpr const char* kRefusedWhileBusy[] = {"SelectApplication1", "tbOpenBtn",    "RefreshApplication1",
                                             "tbRefreshBtn",       "Preferences1", "ToolButton25"};
}  // namespace

CommandSet::CommandSet(QWidget* owner) : QObject(owner), owner_(owner) {
  // File
  add("SelectApplication1", "Select Application ...", "Select Application", "Ctrl+S", true);
  add("RefreshApplication1", "&Refresh Application", "Refresh Application", "Ctrl+E", false);
  add("PrintPreview1", "Print Pre&view", nullptr, nullptr, false);
  add("Print1", "&Print", nullptr, nullptr, false);
  add("PrintSetup1", "Pri&nt Setup...", nullptr, nullptr, true);
  add("SaveAs1", "&Save As...", "Save Script Pane", nullptr, false);
  add("Close1", "&Close", nullptr, nullptr, true);
  add("Cancel1", "Cance&l", nullptr, nullptr, false);
  add("ExitItem", "E&xit", "Exit application", "Alt+F4", true);
  add("ResetMRUList1", "&Reset MRU List", nullptr, nullptr, true);
  // Edit
  add("Undo1", "&Undo", nullptr, "Ctrl+Z", false);
  add("Cut1", "Cu&t", nullptr, "Ctrl+X", false);
  add("Copy1", "&Copy", nullptr, "Ctrl+C", false);
  add("Paste1", "&Paste", nullptr, "Ctrl+V", false);
  add("Clear1", "Clear", nullptr, "Del", false);
  add("SelectAll1", "Select &All", nullptr, "Ctrl+A", false);
  add("FindText1", "&Find Text...", nullptr, "Ctrl+F", false);
  add("ReplaceText1", "&Replace Text...", nullptr, "Ctrl+R", false);
  add("GoToLine1", "&GoTo Line...", nullptr, "Ctrl+G", false);
  // Options
  add("Preferences1", "&Preferences...", nullptr, nullptr, true);
  add("FindaClass1", "&Find a Class...", nullptr, "Ctrl+N", false);
  // Checked while the Object Information window is open.
  add("ObjectInformation1", "&Object Information", "Object Information", "Ctrl+O", false, -1, true);
  add("LibraryList1", "&Library List", nullptr, "Ctrl+L", false);
  add("DuplicatesList1", "D&uplicate Objects List", nullptr, "Ctrl+T", false);
  add("JumptoPBObject1", "Jump to PB Object", nullptr, "Ctrl+J", false);
  add("SwitchtoPowerBuilder1", "&Switch to PowerBuilder", "Switch to PowerBuilder", "Ctrl+P", true);
  add("Ancestor1", "&Ancestor", nullptr, "Ctrl+U", false);
  add("Descendent1", "&Descendent", nullptr, "Ctrl+D", false);
  // Window
  add("TileHorizontal1", "Tile &Horizontal", nullptr, nullptr, true);
  add("TileVertical1", "Tile &Vertical", nullptr, nullptr, true);
  add("Layer1", "&Layer", nullptr, nullptr, true);
  add("Cascade1", "&Cascade", nullptr, nullptr, true);
  add("ZoomPane1", "&Zoom Pane", nullptr, "Alt+Z", true);
  // Help
  add("HelpContents1", "Help &Contents...", nullptr, "F1", true);
  add("PowerBuilderHelp1", "&PowerBuilder Help", "PowerBuilder Help", "Shift+F1", true);
  add("PFCHelp1", "P&FC Help", "PFC Help", "Ctrl+F1", true);
  add("About1", "&About...", nullptr, nullptr, true);
  // Pane pop-up menu
  add("JumptoClass2", "Jump to Class", nullptr, nullptr, true);
  add("FindaClass2", "Find a Class ...", nullptr, nullptr, true);
  add("Ancestor2", "Ancestor", nullptr, nullptr, false);
  add("Descendent2", "Descendent", nullptr, nullptr, false);
  add("ZoomPane2", "Zoom Pane", nullptr, nullptr, true);
  add("PrintPreview2", "Print Preview...", nullptr, nullptr, false);
  add("Print2", "Print", nullptr, nullptr, false);
  add("SaveAs2", "Save As...", nullptr, nullptr, false);
  add("ExpandAll1", "Expand All", nullptr, nullptr, true);
  add("CollapseAll1", "Collapse All", nullptr, nullptr, true);
  // Tool bar (the hint is also the button's tool tip)
  add("tbCloseBtn", "Close", "Close", nullptr, true, 0);
  add("tbOpenBtn", "Select Application", "Select Application", nullptr, true, 1);
  add("tbRefreshBtn", "Refresh", "Refresh", nullptr, false, 2);
  add("tbCancelBtn", "Cancel Operation", "Cancel Operation", nullptr, false, 3);
  add("tbPrintPreviewBtn", "Print Preview", "Print Preview", nullptr, false, 4);
  add("tbPrintBtn", "Print", "Print", nullptr, false, 5);
  add("tbFindBtn", "Find a Class", "Find a Class", nullptr, false, 6);
  add("tbAncestorBtn", "Ancestor", "Ancestor", nullptr, false, 7);
  add("tbDescendentBtn", "Descendent", "Descendent", nullptr, false, 8);
  add("tbAncestorEventsBtn", "Ancestor Events", "Ancestor Events", nullptr, false, 9, true);
  add("tbAncestorVariablesBtn", "Ancestor Variables", "Ancestor Variables", nullptr, false, 10, true);
  add("tbAncestorFunctionsBtn", "Ancestor Functions", "Ancestor Functions", nullptr, false, 11, true);
  add("tbShowArgumentsBtn", "Show Function Arguments", "Show Function Arguments", nullptr, false, 12, true);
  add("tbJumptoPBObjectBtn", "Jump to Current PB Object", "Jump to Current PB Object", nullptr, false, 13);
  add("ToolButton23", "Switch to PowerBuilder", "Switch to PowerBuilder", nullptr, true, 14);
  add("ToolButton25", "Preferences", "Preferences", nullptr, true, 15);
  add("ToolButton27", "Help", "Help", nullptr, true, 16);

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
  fill(fileMenu_, {"SelectApplication1", "RefreshApplication1", kSeparator, "PrintPreview1", "Print1", "PrintSetup1",
                   "SaveAs1", kSeparator, "Close1", "Cancel1", kSeparator, "ExitItem", kSeparator, "ResetMRUList1"});
  QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName(QStringLiteral("Edit1"));
  fill(edit, {"Undo1", kSeparator, "Cut1", "Copy1", "Paste1", "Clear1", kSeparator, "SelectAll1", kSeparator,
              "FindText1", "ReplaceText1", "GoToLine1"});
  QMenu* options = bar->addMenu(QStringLiteral("&Options"));
  options->setObjectName(QStringLiteral("Options1"));
  fill(options, {"Preferences1", kSeparator, "FindaClass1", "ObjectInformation1", "LibraryList1", "DuplicatesList1",
                 kSeparator, "JumptoPBObject1", "SwitchtoPowerBuilder1", kSeparator, "Ancestor1", "Descendent1"});
  windowMenu_ = bar->addMenu(QStringLiteral("&Window"));
  windowMenu_->setObjectName(QStringLiteral("Window1"));
  fill(windowMenu_, {"TileHorizontal1", "TileVertical1", "Layer1", "Cascade1", kSeparator, "ZoomPane1"});
  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("Help1"));
  fill(help, {"HelpContents1", kSeparator, "PowerBuilderHelp1", "PFCHelp1", kSeparator, "About1"});
}

void CommandSet::buildToolBar(QToolBar* bar) {
  const std::initializer_list<const char*> layout = {"tbCloseBtn",
                                                     kSeparator,
                                                     "tbOpenBtn",
                                                     "tbRefreshBtn",
                                                     kSeparator,
                                                     "tbCancelBtn",
                                                     kSeparator,
                                                     "tbPrintPreviewBtn",
                                                     "tbPrintBtn",
                                                     kSeparator,
                                                     "tbFindBtn",
                                                     kSeparator,
                                                     "tbAncestorBtn",
                                                     "tbDescendentBtn",
                                                     kSeparator,
                                                     "tbAncestorEventsBtn",
                                                     "tbAncestorVariablesBtn",
                                                     "tbAncestorFunctionsBtn",
                                                     "tbShowArgumentsBtn",
                                                     kSeparator,
                                                     "tbJumptoPBObjectBtn",
                                                     kSeparator,
                                                     "ToolButton23",
                                                     kSeparator,
                                                     "ToolButton25",
                                                     kSeparator,
                                                     "ToolButton27"};
  for (const char* name : layout) {
    if (std::string(name) == kSeparator) {
      bar->addSeparator();
    } else {
      bar->addAction(entries_.at(name).action);
    }
  }
}

void CommandSet::buildPaneMenu(QMenu* menu) {
  fill(menu, {"JumptoClass2", "FindaClass2", kSeparator, "Ancestor2", "Descendent2", kSeparator, "ZoomPane2",
              kSeparator, "PrintPreview2", "Print2", "SaveAs2"});
  QAction* n16 = menu->addSeparator();
  n16->setObjectName(QStringLiteral("N16"));
  fill(menu, {"ExpandAll1", "CollapseAll1"});
}

}  // namespace tavimor
