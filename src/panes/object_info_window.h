#pragma once
// TwOInfo: the Object Information window. It shows the library facts and the ancestor chain
// of one entry (browser/object_info.h); the controller refills it on every selection. A right
// click in its text opens the main window's pane menu.

#include <string>

#include "panes/info_window.h"
#include "panes/object_info_memo.h"

namespace tavimor {

class TwOInfo : public TwInfoWindow {
  Q_OBJECT

 public:
  explicit TwOInfo(PaneHost& host);

  // The entry of that name (letter case ignored); an empty window for "globals" and for a
  // name that is no entry.
  void ShowObjectInfo(const std::string& name);

  ObjectInfoMemo* memo() const { return Memo1; }

 private:
  ObjectInfoMemo* Memo1 = nullptr;
};

}  // namespace tavimor
