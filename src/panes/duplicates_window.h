#pragma once
// TwDups: the Duplicate Objects List. It lists the entries the load found again in a later
// library ("name in library"), with their count in its caption; filled when it opens.

#include "panes/info_window.h"

namespace tavimor {

class TwDups : public TwInfoWindow {
  Q_OBJECT

 public:
  explicit TwDups(PaneHost& host);
};

}  // namespace tavimor
