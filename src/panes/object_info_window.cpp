#include "panes/object_info_window.h"

#include <QPalette>

#include "browser/controller.h"
#include "browser/info_window_texts.h"
#include "browser/object_info.h"
#include "window/pane_host.h"

namespace tavimor {

TwOInfo::TwOInfo(PaneHost& host) : TwInfoWindow(host, "TwOInfo", BrowserHost::InfoWindow::ObjectInformation) {
  setWindowTitle(QString::fromLatin1(kObjectInformationCaption));
  Memo1 = new ObjectInfoMemo(this);
  installTextView(Memo1);
  // The selection stays as visible when the text loses the focus.
  QPalette palette = Memo1->palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Active, QPalette::HighlightedText));
  Memo1->setPalette(palette);
  attachPaneMenu(Memo1);
}

void TwOInfo::ShowObjectInfo(const std::string& name) { setLines(objectInfoLines(host().controller(), name)); }

}  // namespace tavimor
