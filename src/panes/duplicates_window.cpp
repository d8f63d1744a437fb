#include "panes/duplicates_window.h"

#include "browser/controller.h"
#include "browser/info_window_texts.h"
#include "shell/main_window.h"

namespace tavimor {

TwDups::TwDups(TMainForm& mainForm) : TwInfoWindow(mainForm, "TwDups", BrowserHost::InfoWindow::DuplicateObjectsList) {
  installTextView(new QPlainTextEdit(this));
  const std::vector<std::string>& duplicates = mainForm.controller().Duplicates;
  setLines(duplicates);
  setWindowTitle(QString::fromStdString(duplicatesCaption(duplicates.size())));
}

}  // namespace tavimor
