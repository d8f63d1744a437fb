#pragma once
// The main window's commands that reach outside the browser: Jump to PB Object and Switch to
// PowerBuilder (over the PowerBuilder windows under Wine), and the Help menu (the help window
// of ours, PowerBuilder's and PFC's help in Wine's help viewer). What they do is decided by
// the core (integration/); this side finds the focused memo and holds the engines.

#include <QObject>
#include <memory>

#include "integration/help_engine.h"
#include "integration/qt/own_help.h"
#include "integration/window_list.h"

class QAction;
class QMenu;

namespace tavimor {

class PaneHost;

class IntegrationCommands : public QObject {
  Q_OBJECT

 public:
  explicit IntegrationCommands(PaneHost& window);
  ~IntegrationCommands() override;

  // F1 on the highlighted Help Contents item (`helpContents`) of `helpMenu` opens the
  // contents page.
  void watchHelpMenu(QMenu* helpMenu, QAction* helpContents);

  // Tests put fakes in place of Wine.
  void setWindowList(std::unique_ptr<WindowList> windows) { windows_ = std::move(windows); }
  void setPowerBuilderHelp(std::unique_ptr<HelpEngine> engine) { powerBuilderHelp_ = std::move(engine); }
  OwnHelpEngine& ownHelp() { return ownHelp_; }

  void JumptoPBObject1Click();
  void SwitchtoPowerBuilder1Click();
  void HelpContents1Click();
  void PowerBuilderHelp1Click();
  void PFCHelp1Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PaneHost& window_;
  std::unique_ptr<WindowList> windows_;
  std::unique_ptr<HelpEngine> powerBuilderHelp_;
  OwnHelpEngine ownHelp_;
};

}  // namespace tavimor
