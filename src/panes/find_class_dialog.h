#pragma once
// TwFind: the modal Find a Class dialog. It lists the names of the loaded application's
// entries, preselects the current class and, as the user types into the edit box (which
// turns every letter into lower case), selects the first name not less than the text
// (browser/find_class.h). Select, a double-click or Enter ends it with the selected name;
// Cancel or Escape without one.

#include <QDialog>
#include <string>
#include <vector>

#include "settings/settings.h"

class QLineEdit;
class QListView;
class QModelIndex;
class QPushButton;

namespace tavimor {

class NameListModel;

class TwFind : public QDialog {
  Q_OBJECT

 public:
  // `font` is the default font (DefaultFontObject); each row is its point size + 7 pixels high.
  TwFind(std::vector<std::string> names, const std::string& currentClassName, const FontRecord& font, QWidget* owner);

  // The name chosen with Select; empty after Cancel, and after Select with no name selected
  // (which ends the dialog as Cancel does).
  const std::string& chosenName() const { return chosenName_; }

  QListView* list() const { return ListBox1; }
  QLineEdit* edit() const { return Edit1; }
  QPushButton* selectButton() const { return SelectBtn; }
  QPushButton* cancelButton() const { return CancelBtn; }
  // The row selected in the list, or -1.
  int selectedRow() const;

 private:
  void selectRow(size_t row);
  void Edit1Change(const QString& text);
  void SelectBtnClick();
  void ListBox1DblClick(const QModelIndex& index);

  NameListModel* names_ = nullptr;
  std::vector<std::string> allNames_;  // every class, in list order; the list shows those the text matches
  QListView* ListBox1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* SelectBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  std::string chosenName_;
};

}  // namespace tavimor
