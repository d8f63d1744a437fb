#pragma once
// The pane pop-up menu's Find References and Show Overrides. Find References: the references
// to what the current pane's selected node names (a class, a global, an event, a function, a
// control or a variable), found in the reference index (built on first use) and shown in the
// References window. Show Overrides: the descendants that override, extend or inherit the
// selected event or function, shown in the Overrides window. Options > Unused Code...: the
// candidates for removal, shown in the Unused Code window.

#include <QObject>
#include <QPointer>

namespace tavimor {

class PaneHost;
class TwOverrides;
class TwReferences;
class TwUnusedCode;

class ReferenceCommands : public QObject {
  Q_OBJECT

 public:
  explicit ReferenceCommands(PaneHost& host);

  void FindReferences1Click();
  void ShowOverrides1Click();
  void UnusedCode1Click();

  // The References window, while it is open.
  TwReferences* references() const;
  // The Overrides window, while it is open.
  TwOverrides* overrides() const;
  // The Unused Code window, while it is open.
  TwUnusedCode* unusedCode() const;

 private:
  PaneHost& host_;
  QPointer<TwReferences> references_;  // owned by the main window once made; closing frees it
  QPointer<TwOverrides> overrides_;    // as references_
  QPointer<TwUnusedCode> unusedCode_;  // as references_
};

}  // namespace tavimor
