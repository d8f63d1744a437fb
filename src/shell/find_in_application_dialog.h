#pragma once
// The dialog of Find in Application: the text (with the last ten searched), match case,
// whole word, regular expression, skip comments and strings, and Find.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <string>
#include <vector>

#include "browser/search_pattern.h"

namespace tavimor {

class FindInApplicationDialog : public QDialog {
  Q_OBJECT

 public:
  // `word` (the word at the caret of the focused script, or empty) is the text offered first;
  // without one, the last text searched.
  FindInApplicationDialog(const std::vector<std::string>& history, SearchOptions options, QWidget* parent,
                          const std::string& word = {});

  QString text() const { return text_->currentText(); }
  SearchOptions options() const;

 private:
  QComboBox* text_;
  QCheckBox* matchCase_;
  QCheckBox* wholeWord_;
  QCheckBox* regularExpression_;
  QCheckBox* codeOnly_;
};

}  // namespace tavimor
