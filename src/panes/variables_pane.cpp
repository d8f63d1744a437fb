#include "panes/variables_pane.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QVBoxLayout>

#include "browser/class_selection.h"
#include "browser/controller.h"
#include "browser/variables_contents.h"
#include "model/object_model.h"
#include "panes/variables_list.h"
#include "printing/qt/pane_printing.h"
#include "window/pane_host.h"

namespace tavimor {

TwVariables::TwVariables(PaneHost& host) : TwSheet(host, "TwVariables") {
  setWindowTitle(QStringLiteral("Variables"));
  ListBox1 = new VariablesListBox(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ListBox1);
  attachPaneMenu(ListBox1);
  clickHandler_ = connect(ListBox1, &VariablesListBox::rowClicked, this, &TwVariables::ListBox1Click);
}

SelectionTarget TwVariables::selectedTarget() const { return selectionTarget(ListBox1->selectedVariable()); }

QAbstractItemView* TwVariables::rowView() const { return ListBox1; }

void TwVariables::selectRowAgain(const QModelIndex& row) {
  TwSheet::selectRowAgain(row);
  ListBox1Click();
}

void TwVariables::ShowVariables(TpLibObject* object) { ListBox1->setRows(variableRows(host().controller(), object)); }

void TwVariables::FormActivate() {
  TwSheet::FormActivate();
  ListBox1Click();
}

// Without a selected row (an empty list, a click beside the rows) nothing happens.
void TwVariables::ListBox1Click() {
  TpVariable* variable = ListBox1->selectedVariable();
  if (!variable) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  host().guarded([&] { SelectScript(host().controller(), variable, true); });
  QGuiApplication::restoreOverrideCursor();
}

// When first shown: the names start at two thirds of the list, the list is empty, and the
// rows are as high as a line of the pane's font plus 2 pixels.
void TwVariables::showEvent(QShowEvent* event) {
  TwSheet::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  ListBox1->setColumnSplit(ListBox1->width() / 3 * 2);
  ListBox1->clearOverSplitter();
  ShowVariables(nullptr);
  ListBox1->setItemHeight(lineHeightFor(font().pointSize(), host().controller().state.SmallFontsDisplay) + 2);
}

void TwVariables::resizeEvent(QResizeEvent* event) {
  TwSheet::resizeEvent(event);
  if (shownOnce_) ListBox1->setColumnSplit(width() / 2);
}

void TwVariables::closeEvent(QCloseEvent* event) {
  if (clickHandler_) disconnect(clickHandler_);
  clickHandler_ = {};
  TwSheet::closeEvent(event);
}

void TwVariables::PrintPane() {
  printing::runPaneReport(host(), [this](const printing::ReportLayout& layout) {
    return printing::variablesReport(host().controller(), layout);
  });
  TwSheet::PrintPane();
}

}  // namespace tavimor
