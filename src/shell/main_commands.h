#pragma once
// The named commands of the main window: one QAction per menu item, tool-bar button and
// pop-up item, named as the core names them ("Cancel1", "tbCancelBtn", ...), with their
// captions, shortcuts, hints and glyphs, and the menus, tool bar and pop-up menu built
// from them.
//
// A command works only once its handler is installed (implement). Until then it stays
// disabled whatever its start state or a later setEnabled says, so nothing pretends to
// work. Select Application, Refresh Application and Preferences are also disabled while
// Busy.

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <string>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace tavimor {

class CommandSet : public QObject {
  Q_OBJECT

 public:
  // Creates every command of the main window, owned by `owner` (so their shortcuts work
  // in it).
  explicit CommandSet(QWidget* owner);

  // The command of that name, or null.
  QAction* action(const std::string& name) const;
  bool contains(const std::string& name) const { return entries_.count(name) != 0; }

  // Installs the handler of a command and lets it be enabled.
  void implement(const std::string& name, std::function<void()> handler);
  bool isImplemented(const std::string& name) const;

  // The state the core or the window asks for; shown only for implemented commands and,
  // for those refused while Busy, only while not Busy.
  void setEnabled(const std::string& name, bool enabled);
  void setChecked(const std::string& name, bool checked);
  void setBusy(bool busy);

  // The main menu (File, Edit, Options, Window, Help), the tool bar and the pane pop-up.
  void buildMainMenu(QMenuBar* bar);
  void buildToolBar(QToolBar* bar);
  void buildPaneMenu(QMenu* menu);

  QMenu* fileMenu() const { return fileMenu_; }
  QMenu* windowMenu() const { return windowMenu_; }

 private:
  struct Entry {
    QAction* action = nullptr;
    bool implemented = false;
    bool requested = false;
    bool refusedWhileBusy = false;
  };
  void add(const char* name, const QString& caption, const char* hint, const char* shortcut, bool startOn,
           int glyph = -1, bool checkable = false);
  void fill(QMenu* menu, std::initializer_list<const char*> names);
  void show(Entry& entry);

  QWidget* owner_;
  std::map<std::string, Entry> entries_;
  bool busy_ = false;
  QMenu* fileMenu_ = nullptr;
  QMenu* windowMenu_ = nullptr;
};

}  // namespace tavimor
