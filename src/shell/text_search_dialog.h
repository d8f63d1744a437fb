#pragma once
// The find and replace dialogs (FindDialog1, ReplaceDialog1): non-modal, made once with the
// main window and reused. They offer only what the search uses: the find text and the match
// case box, plus the replacement in the replace dialog; the search always runs down from the
// selection, and whole words are not asked for. Escape closes them as Cancel does.

#include <QDialog>

#include "browser/text_search.h"

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace tavimor {

class TextSearchDialog : public QDialog {
  Q_OBJECT

 public:
  enum class Kind { Find, Replace };
  TextSearchDialog(Kind kind, QWidget* owner);

  // Shows the dialog with these texts and puts the focus on the find text.
  void open(const QString& findText, const QString& replaceText);
  // The texts and the match-case box, as the search routines read them.
  SearchDialogState state() const;

  QLineEdit* findEdit() const { return findEdit_; }
  QLineEdit* replaceEdit() const { return replaceEdit_; }
  QCheckBox* matchCaseBox() const { return matchCase_; }
  QPushButton* findNextButton() const { return findNext_; }
  QPushButton* replaceButton() const { return replace_; }
  QPushButton* replaceAllButton() const { return replaceAll_; }
  QPushButton* cancelButton() const { return cancel_; }

 signals:
  void findNext();
  void replace(bool all);

 private:
  // A labelled text edit on the next row of `fields`.
  QLineEdit* addTextRow(QGridLayout& fields, const QString& label, const QString& name);
  void followFindText();

  QLineEdit* findEdit_ = nullptr;
  QLineEdit* replaceEdit_ = nullptr;  // the replace dialog only
  QCheckBox* matchCase_ = nullptr;
  QPushButton* findNext_ = nullptr;
  QPushButton* replace_ = nullptr;     // the replace dialog only
  QPushButton* replaceAll_ = nullptr;  // the replace dialog only
  QPushButton* cancel_ = nullptr;
};

}  // namespace tavimor
