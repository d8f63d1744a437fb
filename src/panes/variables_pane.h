#pragma once
// TwVariables: the Variables pane. It lists the variables the current class can use (decided
// in the core, browser/variables_contents.h) in an owner-drawn list with a column boundary
// the user can drag. Clicking a row, or coming back to the pane, shows the selected
// variable's declaration in the Script pane.

#include "browser/pane_views.h"
#include "panes/pane_base.h"

namespace tavimor {

class VariablesListBox;

class TwVariables : public TwSheet, public VariablesPaneView {
  Q_OBJECT

 public:
  // Creates the pane (caption "Variables") for the main window.
  explicit TwVariables(PaneHost& host);

  // Fills the list for the class; none empties it.
  void ShowVariables(TpLibObject* object) override;
  // Activation: the pane becomes the current pane and shows the selected variable again.
  void FormActivate() override;
  // The Variables report: the variables the pane lists.
  void PrintPane() override;

  VariablesListBox* list() const { return ListBox1; }
  SelectionTarget selectedTarget() const override;
  QAbstractItemView* rowView() const override;
  void selectRowAgain(const QModelIndex& row) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ListBox1Click();

  VariablesListBox* ListBox1 = nullptr;
  QMetaObject::Connection clickHandler_;
  bool shownOnce_ = false;
};

}  // namespace tavimor
