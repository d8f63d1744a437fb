#include "settings/qt/directory_dialog.h"

#include "settings/preferences_rules.h"

namespace tavimor {

DirectoryDialog::DirectoryDialog(UiHost& host, QWidget* parent, const QString& start)
    : QFileDialog(parent, QStringLiteral("Select Directory"), start), host_(host) {
  setObjectName(QStringLiteral("DirectoryDialog"));
  setFileMode(QFileDialog::Directory);
  setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

QString DirectoryDialog::choose(UiHost& host, QWidget* parent, const QString& start) {
  DirectoryDialog dialog(host, parent, start);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().front();
}

void DirectoryDialog::accept() {
  const QStringList chosen = selectedFiles();
  if (!chosen.isEmpty() && !acceptChosenDirectory(host_, chosen.front().toStdString())) return;
  QFileDialog::accept();
}

}  // namespace tavimor
