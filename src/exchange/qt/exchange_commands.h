#pragma once
// The main window's commands that take the application out: File > Export Application...
// (a folder chosen, then every source entry written there), File > Compare With... (another
// application chosen and compared with the one being browsed, in the Compare window) and
// Window > Lists (the inventories). The core (exchange/) does the work; this side asks for the
// folder or file and holds the windows.

#include <QObject>
#include <QString>
#include <functional>

namespace tavimor {

class PaneHost;
class TwCompare;
class TwLists;

class ExchangeCommands : public QObject {
  Q_OBJECT

 public:
  explicit ExchangeCommands(PaneHost& host);

  void ExportApplication1Click();
  void CompareWith1Click();
  void Lists1Click();

  // What the user chooses; tests answer without a dialog. An empty answer cancels.
  std::function<QString()> chooseExportFolder;
  std::function<QString()> chooseOtherApplication;

  TwLists* lists() const { return lists_; }
  TwCompare* compare() const { return compare_; }

 private:
  bool applicationLoaded();

  PaneHost& host_;
  TwLists* lists_ = nullptr;      // owned by the main window once made
  TwCompare* compare_ = nullptr;  // owned by the main window once made
};

}  // namespace tavimor
