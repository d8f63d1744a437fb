#include "panes/library_list_window.h"

#include "browser/controller.h"
#include "browser/info_window_texts.h"
#include "window/pane_host.h"

namespace tavimor {

TwLibList::TwLibList(PaneHost& host) : TwInfoWindow(host, "TwLibList", BrowserHost::InfoWindow::LibraryList) {
  installTextView(new QPlainTextEdit(this));
  const std::vector<std::string> libraries = libraryListLines(host.controller().Libraries);
  setLines(libraries);
  const AppState& state = host.controller().state;
  setWindowTitle(QString::fromStdString(
      libraryListCaption(libraries.size(), state.StandInApplication ? state.CurrentAppName : std::string())));
}

}  // namespace tavimor
