#include "shell/find_in_application_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavimor {

FindInApplicationDialog::FindInApplicationDialog(const std::vector<std::string>& history, SearchOptions options,
                                                 QWidget* parent, const std::string& word)
    : QDialog(parent),
      text_(new QComboBox(this)),
      matchCase_(new QCheckBox(QStringLiteral("Match &case"), this)),
      wholeWord_(new QCheckBox(QStringLiteral("&Whole word"), this)),
      regularExpression_(new QCheckBox(QStringLiteral("Regular e&xpression"), this)),
      codeOnly_(new QCheckBox(QStringLiteral("&Skip comments and strings"), this)) {
  setObjectName(QStringLiteral("FindInApplicationDialog"));
  setWindowTitle(QStringLiteral("Find in Application"));
  text_->setEditable(true);
  text_->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& text : history) text_->addItem(QString::fromStdString(text));
  if (!word.empty()) text_->setEditText(QString::fromStdString(word));
  text_->setMinimumContentsLength(30);
  matchCase_->setChecked(options.MatchCase);
  wholeWord_->setChecked(options.WholeWord);
  regularExpression_->setChecked(options.RegularExpression);
  codeOnly_->setChecked(options.CodeOnly);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  QPushButton* find = buttons->addButton(QStringLiteral("&Find"), QDialogButtonBox::AcceptRole);
  find->setDefault(true);
  find->setEnabled(!text_->currentText().isEmpty());
  connect(text_, &QComboBox::currentTextChanged, find,
          [find](const QString& text) { find->setEnabled(!text.isEmpty()); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Fi&nd what:"), text_);
  layout->addLayout(form);
  layout->addWidget(matchCase_);
  layout->addWidget(wholeWord_);
  layout->addWidget(regularExpression_);
  layout->addWidget(codeOnly_);
  layout->addWidget(buttons);
  text_->lineEdit()->selectAll();
}

SearchOptions FindInApplicationDialog::options() const {
  return {matchCase_->isChecked(), wholeWord_->isChecked(), regularExpression_->isChecked(), codeOnly_->isChecked()};
}

}  // namespace tavimor
