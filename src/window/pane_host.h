#pragma once
// PaneHost: what a pane, a dialog or a floating window needs of the main window, and no more.
// The main window implements it; a test puts a fake in its place. Window parts take a
// PaneHost&, never the main window itself, so they build and test without it.

#include <QWidget>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "window/kind_icons.h"

class QDialog;
class QMdiArea;
class QPoint;
class QPrinter;

namespace tavimor {

class TController;
class TwSheet;
class UiHost;

class PaneHost {
 public:
  virtual ~PaneHost() = default;

  // The coordinator the window parts call, and the user-interface host the core calls
  // (message boxes, posted steps, command states).
  virtual TController& controller() = 0;
  virtual UiHost& uiHost() = 0;
  // The kind icons: image index = kind code.
  virtual const KindImageList& kindImages() const = 0;
  // The main window as a widget: the parent of floating windows and dialogs, and the owner of
  // the commands whose shortcuts a pane in a window of its own takes over.
  virtual QWidget& hostWidget() = 0;

  // Runs a core entry point; an exception that escapes it is reported and ends the program.
  template <class F>
  void guarded(F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      HandleAppException(e.what());
    } catch (...) {
      HandleAppException("Unknown exception.");
    }
  }
  virtual void HandleAppException(const std::string& message) = 0;

  // The pane the pane commands act on: the last one activated, none once it closes.
  virtual TwSheet* currentPane() const = 0;
  virtual void setCurrentPane(TwSheet* pane) = 0;
  // The open pane of that class name ("TwClasses", ...), or none.
  virtual TwSheet* findPane(const std::string& className) const = 0;
  // The open pane of type T (a TwSheet with Q_OBJECT), or none.
  template <class T>
  T* pane() {
    for (T* found : hostWidget().findChildren<T*>()) {
      if (!found->isClosed()) return found;
    }
    return nullptr;
  }

  // The pane area: whether panes are its multi-document children, the area itself, its size
  // in pixels as the main window last laid it out.
  virtual bool mdiPanes() const = 0;
  virtual QMdiArea* paneArea() const = 0;
  virtual int16_t paneAreaWidth() const = 0;
  virtual int16_t paneAreaHeight() const = 0;
  // Opens the pane pop-up menu at a point of the screen.
  virtual void popupPaneMenu(const QPoint& globalPos) = 0;

  // The 10 ms timer lent to the panes: one handler at a time; returning it, or destroying
  // its borrower, stops it and drops the handler.
  virtual void lendTimer(QObject* borrower, std::function<void()> handler) = 0;
  virtual void returnTimer() = 0;

  // Opens the DataWindows window (once) and selects the DataWindow object of that name in it.
  virtual void openDataWindow(const std::string& name) {}

  // Runs a modal dialog and returns its result (tests answer without a loop of their own).
  virtual int runDialog(QDialog& dialog) = 0;
  // The session's printer, as Print Setup last set it up.
  virtual QPrinter& printer() = 0;
};

}  // namespace tavimor
