#pragma once
// The directory chooser of the Preferences dialog: the system's (Qt's own) directory dialog,
// which also takes a directory typed in that does not exist yet, creating it once the user
// agrees (settings/preferences_rules.h, acceptChosenDirectory).

#include <QFileDialog>

#include "platform/ui_host.h"

namespace tavimor {

class DirectoryDialog : public QFileDialog {
  Q_OBJECT

 public:
  DirectoryDialog(UiHost& host, QWidget* parent, const QString& start);

  // The directory chosen, or empty when the user cancelled.
  static QString choose(UiHost& host, QWidget* parent, const QString& start);

  void accept() override;

 private:
  UiHost& host_;
};

}  // namespace tavimor
