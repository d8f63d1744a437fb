#pragma once
// TwLibList: the Library List. It lists the application's libraries as PB.INI lists them,
// with their count in its caption; filled when it opens.

#include "panes/info_window.h"

namespace tavimor {

class TwLibList : public TwInfoWindow {
  Q_OBJECT

 public:
  explicit TwLibList(PaneHost& host);
};

}  // namespace tavimor
