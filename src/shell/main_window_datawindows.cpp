// The main window's side of the DataWindows window: Window > DataWindows and its tool button
// open it, the Hierarchy pane's "Open DataWindow Object" opens it at one DataWindow.

#include <QTreeWidget>
#include <algorithm>

#include "browser/controller.h"
#include "panes/datawindows_window.h"
#include "shell/main_window.h"

namespace tavimor {
namespace {

constexpr int kSmallestWidth = 900;
constexpr int kSmallestHeight = 520;

}  // namespace

void TMainForm::DataWindows1Click() {
  if (controller_->Entries.empty()) return;
  const bool created = !dataWindows_;
  if (created) dataWindows_ = new TwDataWindows(*this);  // owned by the main window
  dataWindows_->showPane();
  // Without a stored placement the window would open too small for its tabs.
  QWidget& frame = dataWindows_->frameWidget();
  if (created && (frame.width() < kSmallestWidth || frame.height() < kSmallestHeight))
    frame.resize(std::max(frame.width(), kSmallestWidth), std::max(frame.height(), kSmallestHeight));
  frame.raise();
  frame.activateWindow();
  dataWindows_->list()->setFocus();
}

void TMainForm::openDataWindow(const std::string& name) {
  DataWindows1Click();
  if (dataWindows_) dataWindows_->showDataWindow(name);
}

}  // namespace tavimor
