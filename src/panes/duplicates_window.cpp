#include "panes/duplicates_window.h"

#include "browser/controller.h"
#include "browser/info_window_texts.h"
#include "window/pane_host.h"

namespace tavimor {

TwDups::TwDups(PaneHost& host) : TwInfoWindow(host, "TwDups", BrowserHost::InfoWindow::DuplicateObjectsList) {
  installTextView(new QPlainTextEdit(this));
  const std::vector<std::string>& duplicates = host.controller().Duplicates;
  setLines(duplicates);
  setWindowTitle(QString::fromStdString(duplicatesCaption(duplicates.size())));
}

}  // namespace tavimor
