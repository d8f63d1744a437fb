#pragma once
// TwSheet: the base of every pane. It gives each pane its window style (a multi-document
// child of the main window, or a top-level window of its own, after the MdiPanes setting),
// its placement and font from the settings section named after its class, the fields the
// pane reports and Zoom Pane use, and the virtual operations through which the main
// window's commands reach whichever pane is current.

#include <QAbstractItemView>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "references/selection_target.h"
#include "settings/settings.h"

namespace tavimor {

class PaneHost;

// Bounds of a pane before Zoom Pane enlarged it (16-bit, as stored).
struct PaneBounds {
  int16_t Left = 0, Top = 0, Height = 0, Width = 0;
};

// Line height in pixels of a font size of 1 to 12 points (the font-size tables of small
// and large screen fonts); other sizes scale from the nearest end of the table.
int lineHeightFor(int pointSize, bool smallFontsDisplay);

// Where a pane's window stands: as the MdiPanes setting says (a multi-document child or a
// top-level window), or always as a top-level window that floats above the others (the
// information windows).
enum class PaneStyle { FollowSetting, Floating };

class TwSheet : public QWidget {
  Q_OBJECT

 public:
  // Creates the pane's window for the main window: style, placement and font as stored in
  // the section `className` ("TwClasses", "TwSelapp", ...). It is shown by showPane().
  TwSheet(PaneHost& host, std::string className, PaneStyle style = PaneStyle::FollowSetting);
  ~TwSheet() override;

  // The settings section and class name of the pane.
  const std::string& paneClassName() const { return className_; }

  // The window that carries the pane's bounds: its sub-window in multi-document style,
  // else the pane itself.
  QWidget& frameWidget();
  QMdiSubWindow* subWindow() const { return subWindow_; }

  void showPane();
  // Closes the pane (its sub-window too); the pane is freed, not hidden.
  void closePane();
  // True once the pane has been closed (it may still wait for its deletion).
  bool isClosed() const { return closed_; }

  // Brings the pane to the front and opens the main window's pane pop-up menu there.
  void popupPaneMenu(const QPoint& globalPos);
  // Lets a right mouse press on `control` (the pane's tree, list or memo) open that menu.
  void attachPaneMenu(QWidget* control);
  // The right mouse button never moves the selection of `view`: its presses, releases and
  // double-clicks stop before the view, and only the pane menu opens.
  static void keepSelectionOnRightClick(QAbstractItemView* view);
  // The selection of `view` looks the same when the view loses the focus.
  static void keepSelectionVisible(QWidget* view);

  // The operations the main window's commands reach.
  virtual void ShowSelectedItem() {}
  virtual void ActivationTick() {}
  virtual void PrintPane();
  virtual void CollapseAll() {}
  virtual void ExpandAll() {}
  // Activation: the pane becomes the current pane.
  virtual void FormActivate();
  // A font chosen in the Preferences dialog, given at once (Placement already holds it);
  // `followsDefault` when it is the new default font of a pane that follows it. Panes whose
  // lines or views depend on the font size override this.
  virtual void applyPaneFont(const QFont& font, bool followsDefault);
  // What the selected node names for Find References: empty names when the pane has none.
  virtual SelectionTarget selectedTarget() const { return {}; }
  // The view whose selected row Refresh Application selects again; none by default.
  virtual QAbstractItemView* rowView() const { return nullptr; }
  // Selects a row of rowView() found again after a refresh and shows it as a click would.
  virtual void selectRowAgain(const QModelIndex& row);

  bool SelectionShown = false;
  int16_t PrintRow = 0;
  std::string ReportTitle;
  std::string ReportLibrary;
  bool Zoomed = false;
  PaneBounds UnzoomedBounds;
  PaneSettings Placement;

 protected:
  PaneHost& host() { return host_; }

  // Deferred show on activation: the main window's 10 ms timer calls ActivationTick once,
  // after the activating click's own messages; an override of ActivationTick calls
  // finishDeferredShow.
  void beginDeferredShow();
  void finishDeferredShow();

  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void applyPlacement();
  void savePlacement();

  PaneHost& host_;
  std::string className_;
  QPointer<QMdiSubWindow> subWindow_;
  bool closed_ = false;
  bool placementSaved_ = false;
};

}  // namespace tavimor
