#pragma once
// TwInfoWindow: the common part of the three information windows (Object Information,
// Duplicate Objects List, Library List). Each is a window of the pane family that floats
// above the main window in either pane style, shows one read-only text view filling it, and
// checks its menu command while it exists; closing it destroys it, removes the check mark
// and clears its setting.

#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "browser/browser_host.h"
#include "panes/pane_base.h"

namespace tavimor {

class TwInfoWindow : public TwSheet {
  Q_OBJECT

 public:
  TwInfoWindow(PaneHost& host, std::string className, BrowserHost::InfoWindow kind);

  BrowserHost::InfoWindow kind() const { return kind_; }
  QPlainTextEdit* textView() const { return textView_; }
  // The view's lines, one per text line.
  void setLines(const std::vector<std::string>& lines);

 protected:
  // Makes `view` the window's text view: read-only, unwrapped, with both scroll bars.
  void installTextView(QPlainTextEdit* view);
  void closeEvent(QCloseEvent* event) override;

 private:
  BrowserHost::InfoWindow kind_;
  QPlainTextEdit* textView_ = nullptr;
};

}  // namespace tavimor
