#include "panes/library_list_window.h"

#include "browser/controller.h"
#include "browser/info_window_texts.h"
#include "shell/main_window.h"

namespace tavimor {

TwLibList::TwLibList(TMainForm& mainForm) : TwInfoWindow(mainForm, "TwLibList", BrowserHost::InfoWindow::LibraryList) {
  installTextView(new QPlainTextEdit(this));
  const std::vector<std::string> libraries = libraryListLines(mainForm.controller().Libraries);
  setLines(libraries);
  const AppState& state = mainForm.controller().state;
  setWindowTitle(QString::fromStdString(
      libraryListCaption(libraries.size(), state.StandInApplication ? state.CurrentAppName : std::string())));
}

}  // namespace tavimor
